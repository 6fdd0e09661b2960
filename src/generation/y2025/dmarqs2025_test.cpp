// The 2025 module's year policy (file service, law check); its dispatch, writers
// and whole runs are checked with the other years' (anolayout2025_test.cpp).
#include "support/modulogeracaoteste.h"
#include "support/caminhosteste.h"
#include "support/basememoriateste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2025/dmarqs2025.h"
#include "app/packet/packetwriter.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dmarqs2025 {

void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace {

// ---- year policy -------------------------------------------------------------

// Answers the INTEGRACAO reads by their SISTEMA parameter.
class BaseIntegracao : public TBaseMemoria
{
public:
    QHash<QString, QString> valores; // SISTEMA -> VALOR; absent: no row
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        if (sql.contains(QStringLiteral("INTEGRACAO"))) {
            consultas.append({sql, parametros});
            const QString sistema = parametros.value(0).toString();
            if (!valores.contains(sistema))
                return {{QStringLiteral("VALOR")}, {}};
            return {{QStringLiteral("VALOR")}, {{valores.value(sistema)}}};
        }
        return TBaseMemoria::Consultar(sql, parametros);
    }
};

TOpcoesGeracao opcoesSemArquivos(const QString& pasta, const QString& ano)
{
    TOpcoesGeracao o;
    o.SetValor(QStringLiteral("TIPOARQ"), QStringLiteral("CARGA DESCONHECIDA")); // no writer runs
    o.SetValor(QStringLiteral("ENTIDADE"), QStringLiteral("1"));
    o.SetValor(QStringLiteral("PATHXML"), pasta);
    o.SetValor(QStringLiteral("DIA"), QStringLiteral("00"));
    o.SetValor(QStringLiteral("MES"), QStringLiteral("13"));
    o.SetValor(QStringLiteral("ANO"), ano);
    return o;
}

TEST(Policy2025, EitherIntegrationRowSwitchesTheFileServiceOnFrom2025)
{
    const struct
    {
        const char* dbAnexos; // nullptr: no row
        const char* fluxo;
        const char* ano;
        const char* esperado;
    } casos[] = {
        {"S", nullptr, "2025", "S"}, // DB_ANEXOS counts from 2025 on (in 2026 it counts from 2026)
        {nullptr, "S", "2025", "S"},     {"N", "S", "2025", "S"}, // a "N" of DB_ANEXOS still lets FLUXO decide
        {"s", nullptr, "2025", "s"},                              // taken as stored: only "S" starts the service
        {"S", "S", "2024", "N"},                                  // an exercise before 2025 never uses it
        {nullptr, nullptr, "2025", "N"},
    };
    QTemporaryDir pasta;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.dbAnexos ? c.dbAnexos : "-") + "/" + (c.fluxo ? c.fluxo : "-") + " " + c.ano);
        BaseIntegracao base;
        if (c.dbAnexos)
            base.valores.insert(QStringLiteral("DB_ANEXOS"), QString::fromLatin1(c.dbAnexos));
        if (c.fluxo)
            base.valores.insert(QStringLiteral("FLUXO"), QString::fromLatin1(c.fluxo));
        TRegistroEscritores registro;
        TAmbienteGeracao ambiente;
        ambiente.base = &base;
        ambiente.registro = &registro;
        int logins = 0;
        ambiente.integrarFileServer = [&logins] { ++logins; };
        const auto modulo = fbtest::NovoModulo<TAnoDoValor<Ano2025>>(ambiente);
        modulo->Gera_Arquivos(opcoesSemArquivos(pasta.path() + QLatin1Char('/'), QString::fromLatin1(c.ano)));
        EXPECT_EQ(modulo->Rodada().servidorArquivos, QByteArray(c.esperado) == "S");
        EXPECT_EQ(logins, modulo->Rodada().servidorArquivos ? 1 : 0);
        // The closing month keeps its own number in the window.
        EXPECT_EQ(modulo->Rodada().janela.fim, QStringLiteral("31.13.") + QString::fromLatin1(c.ano));
    }
}

// A 2025 module in the middle of a run, on a stand-in database.
struct Modulo2025
{
    Modulo2025()
    {
        ambiente.base = &base;
        ambiente.log = &log;
        ambiente.registro = &registro;
        ambiente.filtraDB = [](const QString& alias, const QString& conectivo) -> QString {
            return QStringLiteral(" %1 %2.DB = 1 ").arg(conectivo, alias);
        };
        m = fbtest::NovoModulo<TAnoDoValor<Ano2025>>(ambiente);
        m->Arquivo().tag = QStringLiteral("LOA");
        m->Arquivo().nomeXml = QStringLiteral("LOA.XML");
    }
    TBaseMemoria base; // ZOVEV_LEI answers with no row: every law is unregistered
    TLogGeracao log;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    std::unique_ptr<TDmArqs> m;
};

TEST(Policy2025, LawCheckReadsTheNumberWholeAndNamesTheNaturesAsAsked)
{
    // The hint of every law not registered.
    const QString dicaNaoRegistrada = QStringLiteral(
        "Configurações > Lançamento Manual > Lei (Verifique tambem a natureza da lei. Exemplo: 05 = LOA, 06 = LDO, 07 = PPA)");
    const struct
    {
        const char* origem;
        const char* numero;
        const char* ano;
        const char* naturezas;
        const char* retorno;
        QString achado; // code|kind|problem|hint, or empty for none
    } casos[] = {
        // the natures as the writer gave them, not the quoted list the lookup used
        {"DADIRE DOTACAO", "12", "2024", "12,15", "00012/2024",
         QStringLiteral("VERIF.LEI.00011|A|Lei Não Registrada: 12 Ano: 2024 Tipo: 12,15|") + dicaNaoRegistrada},
        // a six-digit number is looked up and written whole
        {"LEI", "123456", "25", "", "123456/2025",
         QStringLiteral("VERIF.LEI.00011|A|Lei Não Registrada: 123456 Ano: 2025 Tipo: |") + dicaNaoRegistrada},
        // the patrimony ignores the nature, also in the text
        {"PATRIMONIO", "7", "2025", "'06'", "00007/2025",
         QStringLiteral("VERIF.LEI.00011|A|Lei Não Registrada: 7 Ano: 2025 Tipo: |") + dicaNaoRegistrada},
        // the plan law without number: the 2025 hint
        {"PPA", "", "2025", "07", "",
         QStringLiteral("VERIF.LEI.00002|E|Lei/Ano não pode ser vazio|PPA > Lei do PPA > Campo Lei e Data da Lei ou "
                        "verifique se todas as leis foram importadas e existem no menu Alterações.")},
        {"LDO", "0", "2025", "06", "",
         QStringLiteral("VERIF.LEI.00003|E|Lei/Ano não pode ser vazio|LDO > Lei da LDO > Campo Lei e Data da Lei")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + " " + c.numero);
        Modulo2025 x;
        const QString r
            = x.m->VerificarLei(QString::fromLatin1(c.origem), QString::fromUtf8(c.numero), QString::fromLatin1(c.ano),
                                QStringLiteral("1"), QString::fromLatin1(c.naturezas), true);
        EXPECT_EQ(r, QString::fromLatin1(c.retorno));
        QStringList achados;
        for (const TRegistroLog& l : x.log.Registros())
            achados << QStringList{l.erro, l.tipo, l.problema, l.solucao}.join(QLatin1Char('|'));
        EXPECT_EQ(achados, c.achado.isEmpty() ? QStringList() : QStringList{c.achado});
    }
}

// The parent-key check compares each value in its parent field's own type: the lot 007 of a
// child row is the lot 7 of PROC_LICIT_LOTE's integer field; a text field keeps its zeros.
TEST(Policy2025, ParentKeysAreComparedInTheParentFieldsType)
{
    QTemporaryDir pasta;
    Modulo2025 x;
    x.m->RodadaParaTestes().pastaSaida = QDir(pasta.path()).absolutePath() + QLatin1Char('/');
    DataPacket pai({{QStringLiteral("PLIC_Numero"), PacketFieldType::String, 16},
                    {QStringLiteral("PLICLOTE_NumeroLote"), PacketFieldType::Integer}});
    const int r = pai.appendRow();
    pai.setValue(r, 0, QStringLiteral("00000000012/2025"));
    pai.setValue(r, 1, 7);
    savePacketFile(pai, x.m->Rodada().pastaSaida + QStringLiteral("PROC_LICIT_LOTE.XML"));
    const QString campos = QStringLiteral("PLIC_Numero;PLICLOTE_NumeroLote");
    const struct
    {
        const char* valores;
        bool achado; // VALIDA_CHAVE.00002
    } casos[] = {
        {"00000000012/2025|7", false},  {"00000000012/2025|007", false},   // the integer 7
        {"00000000012/2025| 7", false}, {"12/2025|7", true},               // a text field is compared as its text
        {"00000000012/2025|8", true},   {"00000000012/2025|Lote 7", true}, // no integer: looked up as it stands
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valores);
        x.log.Recriar();
        x.m->ValidarChaveXmlPai(QStringLiteral("PROC_LICIT_LOTE"), campos, QString::fromLatin1(c.valores));
        QStringList achados;
        for (const TRegistroLog& l : x.log.Registros())
            achados << l.erro;
        EXPECT_EQ(achados, c.achado ? QStringList{QStringLiteral("VALIDA_CHAVE.00002")} : QStringList());
    }
}

} // namespace

} // namespace teste_dmarqs2025
