// Contract, agreement and bid numbers: the court's number forms from the row in
// hand, the amendment in force in the reference month on a real database, and the
// bid's situation and batch lookups, each kept to the run's partition.
#include "support/bancofbteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/contratos.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/tipocarga.h"

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contratos {

namespace {

TPoliticaAno politica()
{
    TPoliticaAno p;
    p.ano = 2026;
    p.filtraParticao = true;
    return p;
}

// A module over an optional database, partition 3, exercise 2026, month 03.
struct Modulo
{
    explicit Modulo(IBaseGeracao* base = nullptr, const TPoliticaAno& p = politica())
    {
        TAmbienteGeracao a;
        a.base = base;
        a.filtraDB = [](const QString& alias, const QString& conectivo) {
            return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
        };
        m = std::make_unique<TDmArqs>(p, TTabelaDespacho(), a);
        m->RodadaParaTestes().anoTexto = QStringLiteral("2026");
        m->RodadaParaTestes().mesTexto = QStringLiteral("03");
        m->RodadaParaTestes().tipoCarga = TiposCarga::CargaMensal;
        m->Arquivo().tag = QStringLiteral("EMPENHO");
    }
    // The general query's current row.
    void linha(const QStringList& colunas, const QList<QVariant>& valores)
    {
        TResultadoConsulta r;
        r.colunas = colunas;
        r.linhas = {valores};
        m->Geral().Carregar(r);
    }
    QStringList achados() const
    {
        QStringList l;
        for (const TRegistroLog& r : m->Log().Registros())
            l << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(r.erro, r.tipo, r.descricao).arg(r.linha).arg(r.problema, r.solucao);
        return l;
    }
    std::unique_ptr<TDmArqs> m;
};

const QString DicaContrato = QStringLiteral("Módulo Dadire > Cadastros Auxiliares > 12 - Contratos");

TEST(ContractNumbers, NumberAndAmendmentByNature)
{
    struct Caso
    {
        const char *natureza, *numero, *aditivo, *ano, *contratoXml, *aditivoXml;
        bool numeracaoPropria, registrar;
        const char *esperadoNumero, *esperadoAditivo, *problema;
        // the year asks for digits (numeroContratoSoDigitos)
        bool soDigitos = false;
    } casos[] = {
        {"1", "15/2026", "00000000000/2026", "2026", "", "", false, true, "00000000015/2026", "00000000000/2026", ""},
        {"2", "15/2026", "00001/26", "2026", "", "", false, true, "00000000015/2026", "00000000001/2026", ""},
        {"1", "15/2026", "00000000000/2026", "2026", "123", "", true, true, "0000000000000123", "00000000000/2026", ""},
        {"2", "15/2026", "00001/26", "2026", "123", "7", true, true, "0000000000000123", "0000000000000007", ""},
        // "D": the court's own number whatever the contract's number part, a zero or blank one included
        {"1", "0000/26", "00000000000/2026", "2026", "123", "", true, true, "0000000000000123", "00000000000/2026", ""},
        {"1", "", "", "2026", "123", "", true, true, "0000000000000123", "00000000000/2026", ""},
        // "D" without the amendment's own number keeps the formed one
        {"2", "15/2026", "00001/26", "2026", "123", "", true, true, "0000000000000123", "00000000001/2026", ""},
        // blank number; blank year takes the exercise
        {"1", "", "", "", "", "", false, true, "", "00000000000/2026", ""},
        {"3", "0/2026", "00001/26", "2026", "", "", false, true, "", "",
         "Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado."},
        {"2", "15/2026", "", "2026", "", "", false, true, "00000000015/2026", "",
         "Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado (Contrato: 15/2026) não pode ser "
         "vazio"},
        {"2", "15/2026", "", "2026", "", "", false, false, "00000000015/2026", "", ""},
        // other characters and long numbers never break the comparison with zero
        {"2", "A-15/2026", "0000X/26", "2026", "", "", false, true, "0000000A-15/2026", "0000000000X/206", ""},
        {"1", "123456789012/2026", "00000000000/2026", "2026", "", "", false, true, "123456789012/2026", "00000000000/2026",
         ""},
        // Where the year asks for digits, an amendment's number with a letter is no number: reported
        // and left empty as a zero one; blanks are dropped first; the contract itself is formed as always.
        {"2", "A-15/2026", "00001/26", "2026", "", "", false, true, "", "",
         "Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado.", true},
        {"2", "15/2026", "0000X/26", "2026", "", "", false, true, "00000000015/2026", "",
         "Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado (Contrato: 15/2026) não pode ser "
         "vazio",
         true},
        {"2", "1 5/2026", "00001/26", "2026", "", "", false, true, "00000000015/2026", "00000000001/2026", "", true},
        // ...and so is one beyond the 32-bit integer the layout reads it into; the largest still is one.
        {"2", "2147483648/2026", "00001/26", "2026", "", "", false, true, "", "",
         "Para Natureza de Contrato diferente de 1, o Numero do Contrato precisa ser informado.", true},
        {"2", "2147483647/2026", "00001/26", "2026", "", "", false, true, "02147483647/2026", "00000000001/2026", "", true},
        {"2", "15/2026", "12345678901/26", "2026", "", "", false, true, "00000000015/2026", "",
         "Para Natureza de Contrato diferente de 1, o Numero do Aditivo do Contratado (Contrato: 15/2026) não pode ser "
         "vazio",
         true},
        {"1", "A-15/2026", "00000000000/2026", "2026", "", "", false, true, "0000000A-15/2026", "00000000000/2026", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.natureza) + " " + c.numero + " " + c.aditivo);
        TPoliticaAno p = politica();
        p.numeroContratoSoDigitos = c.soDigitos;
        Modulo mod(nullptr, p);
        mod.m->RodadaParaTestes().numeracaoContrato = c.numeracaoPropria ? QStringLiteral("D") : QStringLiteral("N");
        mod.m->Arquivo().contNumero = QStringLiteral("antigo");
        mod.linha({"CONT_NUMERO", "CONT_NUMADITIVO", "CONT_ANO", "CONTRATO_XML", "ADITIVO_XML"},
                  {QString::fromUtf8(c.numero), QString::fromUtf8(c.aditivo), QString::fromUtf8(c.ano),
                   QString::fromUtf8(c.contratoXml), QString::fromUtf8(c.aditivoXml)});
        FormatarNumeroContrato(*mod.m, QString::fromLatin1(c.natureza), c.registrar);
        EXPECT_EQ(mod.m->Arquivo().contNumero.toStdString(), c.esperadoNumero);
        EXPECT_EQ(mod.m->Arquivo().contNumAdit.toStdString(), c.esperadoAditivo);
        const QStringList esperado = *c.problema
                                         ? QStringList{QStringLiteral("CONTRATO.ADITIVO.00001|A|Natureza de Contrato|1|")
                                                       + QString::fromUtf8(c.problema) + QLatin1Char('|') + DicaContrato}
                                         : QStringList();
        EXPECT_EQ(mod.achados(), esperado);
    }
}

TEST(AgreementNumbers, NumberAndAmendmentByNature)
{
    struct Caso
    {
        const char *natureza, *numero, *aditivo, *ano;
        const char *esperadoNumero, *esperadoAditivo, *problema, *dica;
        // the year reads both parts as numbers (numeroConvenioSoDigitos)
        bool soDigitos = false;
    } casos[] = {
        {"1", "0042/2025", "00000000000/2025", "2025", "00000000042/2025", "00000000000/2025", "", ""},
        {"1", "42/2025", "00003/25", "2025", "00000000042/2025", "00000000003/2025", "", ""},
        {"1", "", "", "2025", "", "", "", ""},
        {"4", "0042/2025", "00001/26", "2025", "00000000042/2025", "00000000001/2026", "", ""},
        // the number keeps only its digits
        {"2", "CV-42/2025", "00002/26", "2025", "00000000042/2025", "00000000002/2026", "", ""},
        {"4", "000000000000/2025", "00001/26", "2025", "", "",
         "Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado.",
         "Módulo Dadire > Cadastros Auxiliares > Convênios"},
        {"4", "0042/2025", "000000000000/26", "2025", "00000000042/2025", "",
         "Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio (Convênio: 0042/2025) não pode "
         "ser vazio",
         "Módulo Dadire > Cadastros Auxiliares > Convênio"},
        {"4", "123456789012/2025", "00001/26", "2025", "", "", "", ""},
        // A blank number is eleven zeros of eleven characters: written so, no finding; where the
        // year reads the parts as numbers it is a missing one.
        {"3", "", "00001/26", "2025", "00000000000/2025", "00000000001/2026", "", ""},
        {"3", "", "00001/26", "2025", "", "",
         "Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado.",
         "Módulo Dadire > Cadastros Auxiliares > Convênios", true},
        // So is an amendment of eleven zeros; one with a letter is written as it stands.
        {"4", "0042/2025", "00000/26", "2025", "00000000042/2025", "00000000000/2026", "", ""},
        {"4", "0042/2025", "0000X/26", "2025", "00000000042/2025", "0000000000X/2026", "", ""},
        // Where the year asks for digits, an amendment with a letter or a zero amendment is reported and
        // left empty, so is a number beyond the 32-bit integer; a sound amendment is formed as always.
        {"4", "0042/2025", "0000X/26", "2025", "00000000042/2025", "",
         "Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio (Convênio: 0042/2025) não pode "
         "ser vazio",
         "Módulo Dadire > Cadastros Auxiliares > Convênio", true},
        {"4", "0042/2025", "00000/26", "2025", "00000000042/2025", "",
         "Para Natureza de Convênio diferente de 1, o Numero do Aditivo do Convênio (Convênio: 0042/2025) não pode "
         "ser vazio",
         "Módulo Dadire > Cadastros Auxiliares > Convênio", true},
        {"4", "123456789012/2025", "00001/26", "2025", "", "",
         "Para Natureza de Convênio diferente de 1, o Numero do Convênio precisa ser informado.",
         "Módulo Dadire > Cadastros Auxiliares > Convênios", true},
        {"4", "0042/2025", "00001/26", "2025", "00000000042/2025", "00000000001/2026", "", "", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.natureza) + " " + c.numero + " " + c.aditivo);
        TPoliticaAno p = politica();
        p.numeroConvenioSoDigitos = c.soDigitos;
        Modulo mod(nullptr, p);
        mod.linha({"CONV_NUMERO", "CONV_NUMADITIVO", "ANOCONVENIO"},
                  {QString::fromUtf8(c.numero), QString::fromUtf8(c.aditivo), QString::fromUtf8(c.ano)});
        const QString aditivo = FormatarNumeroConvenio(*mod.m, QString::fromLatin1(c.natureza), true);
        EXPECT_EQ(mod.m->Arquivo().convNumero.toStdString(), c.esperadoNumero);
        EXPECT_EQ(aditivo.toStdString(), c.esperadoAditivo);
        const QStringList esperado
            = *c.problema ? QStringList{QStringLiteral("CONVÊNIO.ADITIVO.00001|A|Natureza de Convênio|1|")
                                        + QString::fromUtf8(c.problema) + QLatin1Char('|') + QString::fromUtf8(c.dica)}
                          : QStringList();
        EXPECT_EQ(mod.achados(), esperado);
    }
}

class AmendmentsInForce : public ::testing::Test
{
protected:
    void SetUp() override { att = std::make_unique<fb::Attachment>(db.params()); }

    void sql(const QString& texto, const QVariantList& p = {})
    {
        TBaseGeracaoFb base(*att);
        base.Executar(texto, p);
    }

    // The three contract items for contract `codigo` of partition 3, as a writer
    // reads them: the general query gives the contract row's keys (none when the
    // partition has no such contract), the amendments are read once beside it.
    QStringList contrato(const QString& codigo, const QString& tipoArq = TiposCarga::CargaMensal,
                         const QString& mes = QStringLiteral("03"))
    {
        TBaseGeracaoFb base(*att);
        Modulo mod(&base);
        mod.m->RodadaParaTestes().tipoCarga = tipoArq;
        mod.m->RodadaParaTestes().mesTexto = mes;
        TAditivosVigentes aditivos;
        aditivos.CarregarContratos(*mod.m);
        mod.m->Geral().Carregar(base.Consultar(
            QStringLiteral("SELECT ") + SqlChaveAditivoContrato()
                + QStringLiteral("1 AS FIM FROM RDB$DATABASE LEFT JOIN CONTRATOS CT ON CT.CODIGO = ? AND CT.DB = 3"),
            {codigo}));
        const TAditivoVigente a = aditivos.Contrato(*mod.m);
        return {a.numero, a.xml.isNull() ? QStringLiteral("<null>") : a.xml, a.natureza};
    }

    QStringList convenio(int numero, const QString& tipoArq = TiposCarga::CargaMensal, const TPoliticaAno& p = politica())
    {
        TBaseGeracaoFb base(*att);
        Modulo mod(&base, p);
        mod.m->RodadaParaTestes().tipoCarga = tipoArq;
        TAditivosVigentes aditivos;
        aditivos.CarregarConvenios(*mod.m);
        mod.m->Geral().Carregar(base.Consultar(
            QStringLiteral("SELECT ") + SqlChaveAditivoConvenio()
                + QStringLiteral("1 AS FIM FROM RDB$DATABASE LEFT JOIN CADCONV CV ON CV.CONVENIO = ? AND CV.DB = 3"),
            {numero}));
        const TAditivoVigente a = aditivos.Convenio(*mod.m);
        return {a.numero, a.natureza};
    }

    void aditivoContrato(int particao, const char* contrato, const char* lancamento, const char* encerramento,
                         const QVariant& termo, const QVariant& codtce, const QVariant& tipohist)
    {
        sql(QStringLiteral("INSERT INTO CONTRATOSADITAMENTO (DB, CONTRATO, DTLAN, DATAENCERRAMENTO, TERMO, CODTCE, "
                           "TIPOHIST) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {particao, contrato, QDate::fromString(QString::fromLatin1(lancamento), Qt::ISODate),
             QDate::fromString(QString::fromLatin1(encerramento), Qt::ISODate), termo, codtce, tipohist});
    }

    void aditivoConvenio(int particao, int convenio, const char* lancamento, const char* encerramento, const QVariant& termo,
                         const char* valor, const QVariant& tipohist)
    {
        sql(QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, DTLAN, DATAENCERRAMENTO, TERMO, VALOR, "
                           "TIPOHIST) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {particao, convenio, QDate::fromString(QString::fromLatin1(lancamento), Qt::ISODate),
             QDate::fromString(QString::fromLatin1(encerramento), Qt::ISODate), termo, QString::fromLatin1(valor), tipohist});
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
};

TEST_F(AmendmentsInForce, ContractAmendmentOfTheReferenceMonth)
{
    for (const char* c : {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8"})
        sql(QStringLiteral("INSERT INTO CONTRATOS (DB, CODIGO, CONTRATONUM, ANO) VALUES (3, ?, '1', 2026)"), {c});
    sql(QStringLiteral("INSERT INTO CONTRATOS (DB, CODIGO, CONTRATONUM, ANO) VALUES (4, 'C8', '1', 2026)"));
    // C2: closed before March; C3: two in force, the later one counts; C4: a history
    // outside 2..7; C5: only the other partition's amendment; C6: January only
    aditivoContrato(3, "C2", "2026-01-05", "2026-02-28", "00001/26", "11", "2 - VALOR");
    aditivoContrato(3, "C3", "2026-01-10", "2026-12-31", "00001/26", "21", "2 - VALOR");
    aditivoContrato(3, "C3", "2026-03-02", "2026-12-31", "0002/2026X", "22", "3 - PRAZO");
    aditivoContrato(3, "C4", "2026-02-01", "2026-03-01", "00004/26", QVariant(), "9 - OUTROS");
    aditivoContrato(4, "C5", "2026-02-01", "2026-12-31", "00005/26", "55", "3 - PRAZO");
    aditivoContrato(3, "C6", "2026-01-15", "2026-01-31", "00006/26", "66", "4 - PRAZO E VALOR");
    // C7: two launched the same day, the later entered counts; C8: the other
    // partition's contract of that code has a later amendment, this partition's counts
    aditivoContrato(3, "C7", "2026-02-10", "2026-12-31", "00071/26", "71", "2 - VALOR");
    aditivoContrato(3, "C7", "2026-02-10", "2026-12-31", "00072/26", "72", "5 - OUTRO");
    aditivoContrato(3, "C8", "2026-01-10", "2026-12-31", "00081/26", "81", "2 - VALOR");
    aditivoContrato(4, "C8", "2026-03-01", "2026-12-31", "00082/26", "82", "3 - PRAZO");
    struct Caso
    {
        const char *codigo, *tipo, *mes;
        QStringList esperado;
    } casos[] = {
        {"C1", "CARGA MENSAL", "03", {"00000000000/2026", "<null>", "1"}},
        {"C2", "CARGA MENSAL", "03", {"", "<null>", "1"}},
        {"C2", "CARGA MENSAL", "02", {"00001/26", "11", "2"}},
        {"C3", "CARGA MENSAL", "03", {"0002/202", "22", "3"}},
        {"C3", "CARGA MENSAL", "02", {"00001/26", "21", "2"}},
        {"C4", "CARGA MENSAL", "03", {"00004/26", "", "99"}},
        {"C5", "CARGA MENSAL", "03", {"00000000000/2026", "<null>", "1"}},
        {"C6", "CARGA MENSAL", "03", {"", "<null>", "1"}},
        // the initial load looks at January whatever month the record names
        {"C6", "CARGA INICIAL", "03", {"00006/26", "66", "4"}},
        {"C7", "CARGA MENSAL", "03", {"00072/26", "72", "5"}},
        {"C8", "CARGA MENSAL", "03", {"00081/26", "81", "2"}},
        // no contract of that code in the partition: no number, the principal's nature
        {"C9", "CARGA MENSAL", "03", {"", "<null>", "1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.tipo + " " + c.mes);
        EXPECT_EQ(contrato(QString::fromLatin1(c.codigo), QString::fromUtf8(c.tipo), QString::fromLatin1(c.mes)), c.esperado);
    }
}

TEST_F(AmendmentsInForce, AgreementAmendmentAndItsNature)
{
    for (int c = 1; c <= 9; ++c)
        sql(QStringLiteral("INSERT INTO CADCONV (DB, CONVENIO, NUMCONV, ANO, DTVENC) VALUES (3, ?, '1', 2025, '2026-06-30')"),
            {c});
    // 2: a row without a term only; 3: one in force entered first, then one without a term
    // dated before it: the first entered decides, the one in force counts
    aditivoConvenio(3, 2, "2026-02-01", "2026-12-31", QVariant(), "10", QVariant());
    aditivoConvenio(3, 3, "2026-02-01", "2026-12-31", "00003/26", "10", QVariant());
    aditivoConvenio(3, 3, "2026-01-01", "2026-12-31", QVariant(), "10", QVariant());
    aditivoConvenio(3, 4, "2026-02-01", "2026-12-31", "00004/26", "0", QVariant());  // period only
    aditivoConvenio(3, 5, "2026-02-01", "2026-06-30", "00005/26", "10", QVariant()); // value, same end
    aditivoConvenio(3, 6, "2026-02-01", "2026-05-31", "00006/26", "10", QVariant()); // ends earlier
    aditivoConvenio(3, 7, "2026-02-01", "2026-12-31", "00007/26", "0", "6 - OUTRO");
    aditivoConvenio(3, 8, "2026-04-01", "2026-12-31", "00008/26", "10", QVariant()); // not yet in force
    aditivoConvenio(4, 1, "2026-02-01", "2026-12-31", "00009/26", "10", QVariant()); // other partition
    // 9: two launched the same day, the later entered counts
    aditivoConvenio(3, 9, "2026-02-01", "2026-12-31", "00091/26", "10", QVariant());
    aditivoConvenio(3, 9, "2026-02-01", "2026-12-31", "00092/26", "0", QVariant());
    const QList<QStringList> esperado = {
        {"00000000000/2025", "1"}, {"00000000000/2025", "1"}, {"00003/26", "4"},
        {"00004/26", "3"},         {"00005/26", "2"},         {"00006/26", "5"},
        {"00007/26", "6"},         {"00000000000/2025", "1"}, {"00092/26", "3"},
    };
    for (int c = 1; c <= 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(convenio(c), esperado.at(c - 1));
    }
    // No agreement of that number in the partition: no number, the principal's nature.
    EXPECT_EQ(convenio(99), (QStringList{"", "1"}));
}

// When an agreement counts as without amendments, by the year's reading: agreement 1's first row
// (entered first) has no term and a later one is in force; agreement 2's first row has a term and
// a later one, in force, none; agreement 3's only row, in force, has none; agreement 4's row without
// a term is the other partition's.
TEST_F(AmendmentsInForce, AgreementWithoutAmendmentsByTheYearsReading)
{
    for (int c = 1; c <= 4; ++c)
        sql(QStringLiteral("INSERT INTO CADCONV (DB, CONVENIO, NUMCONV, ANO, DTVENC) VALUES (3, ?, '1', 2025, '2026-06-30')"),
            {c});
    aditivoConvenio(3, 1, "2026-01-10", "2026-12-31", QVariant(), "10", QVariant());
    aditivoConvenio(3, 1, "2026-02-01", "2026-12-31", "00001/26", "10", QVariant());
    aditivoConvenio(3, 2, "2026-02-01", "2026-12-31", "00002/26", "10", QVariant());
    aditivoConvenio(3, 2, "2026-02-15", "2026-12-31", QVariant(), "0", "3 - PRAZO");
    aditivoConvenio(3, 3, "2026-02-01", "2026-12-31", QVariant(), "10", QVariant());
    aditivoConvenio(4, 4, "2026-01-01", "2026-12-31", QVariant(), "10", QVariant());
    aditivoConvenio(3, 4, "2026-02-01", "2026-12-31", "00004/26", "10", QVariant());
    const QStringList principal = {"00000000000/2025", "1"};
    struct Caso
    {
        TConvenioSemAditivo regra;
        QList<QStringList> esperado;
    } casos[] = {
        // any row with a term counts (a row without one in force gives the principal's number)
        {TConvenioSemAditivo::NenhumaLinhaComTermo,
         {{"00001/26", "4"}, {"00000000000/2025", "3"}, principal, {"00004/26", "4"}}},
        // the first row decides
        {TConvenioSemAditivo::PrimeiraLinhaSemTermo, {principal, {"00000000000/2025", "3"}, principal, {"00004/26", "4"}}},
        // any row counts: agreement 3's row is an amendment (its number left to the formatter)
        {TConvenioSemAditivo::SemLinha,
         {{"00001/26", "4"}, {"00000000000/2025", "3"}, {"00000000000/2025", "4"}, {"00004/26", "4"}}},
    };
    for (const Caso& c : casos) {
        TPoliticaAno p = politica();
        p.convenioSemAditivo = c.regra;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.regra)) + " " + std::to_string(n));
            EXPECT_EQ(convenio(n, TiposCarga::CargaMensal, p), c.esperado.at(n - 1));
        }
    }
}

// A bid's situation from its latest document with one (date, then key, both descending),
// or its latest with an opening situation; the partition's documents read once per file.
TEST_F(AmendmentsInForce, BidSituationFromTheLatestDocumentReadOncePerFile)
{
    for (const char* modelo : {"(3, 21, '3')", "(3, 22, '1')", "(3, 23, '')", "(3, 24, ' 2')", "(4, 25, '9')"})
        sql(QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE) VALUES %1").arg(QLatin1String(modelo)));
    const char* documentos[] = {
        // 20: the blank model's later document does not count
        "(3, 21, 20, '2026-03-01', 1)",
        "(3, 22, 20, '2026-03-05', 2)",
        "(3, 23, 20, '2026-03-09', 3)",
        // 21: two of one date, the higher key is the latest
        "(3, 22, 21, '2026-03-01', 5)",
        "(3, 21, 21, '2026-03-01', 6)",
        // 22: the value as kept, blanks and all
        "(3, 24, 22, '2026-03-02', 8)",
        // 23: another partition's document and a blank model's only
        "(4, 25, 23, '2026-03-02', 9)",
        "(3, 23, 23, '2026-03-02', 10)",
        // 24: no opening situation
        "(3, 21, 24, '2026-03-10', 11)",
    };
    for (const char* d : documentos)
        sql(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, TIPO, NUMLIC, DATADOC, ID_DOC) VALUES %1").arg(QLatin1String(d)));
    TBaseGeracaoFb base(*att);
    Modulo mod(&base);
    mod.m->Arquivo().tag = QStringLiteral("PROCESSO_LICITATORIO");
    const struct
    {
        int numlic;
        const char *qualquer, *abertura;
    } casos[] = {{20, "1", "1"}, {21, "3", "1"}, {22, " 2", " 2"}, {23, "", ""}, {24, "3", ""}, {99, "", ""}};
    const QString semSituacao = QStringLiteral("ACHA_SITUACAO_PUBLIC.00001|E|Situação da Licitação|0|Situação da "
                                               "Licitação Nº.: \"%1\" não Informado e é necessário.|Complete "
                                               "informação em Lcto Manual > Documentos > Parametrização");
    for (const auto& c : casos) {
        for (const bool abertura : {false, true}) {
            SCOPED_TRACE(std::to_string(c.numlic) + (abertura ? " abertura" : ""));
            mod.m->Log().Recriar();
            const char* esperado = abertura ? c.abertura : c.qualquer;
            EXPECT_EQ(
                SituacaoUltimoDocumentoLicitacao(*mod.m, c.numlic, QStringLiteral("N%1").arg(c.numlic), abertura).toStdString(),
                esperado);
            EXPECT_EQ(mod.achados(),
                      *esperado ? QStringList() : QStringList{semSituacao.arg(QStringLiteral("N%1").arg(c.numlic))});
        }
    }
    // A document entered after the file's first look-up is not seen by the same file;
    // the next file reads the documents again.
    sql(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, TIPO, NUMLIC, DATADOC, ID_DOC) VALUES (3, 22, 24, '2026-03-20', 12)"));
    EXPECT_EQ(SituacaoUltimoDocumentoLicitacao(*mod.m, 24, QStringLiteral("N24")), QStringLiteral("3"));
    EXPECT_EQ(SituacaoUltimoDocumentoLicitacao(*mod.m, 24, QStringLiteral("N24"), true), QString());
    mod.m->RodadaParaTestes().prefixo = TiposCarga::Prefixo(TiposCarga::EnvioImediato);
    EXPECT_FALSE(mod.m->PrepararArquivo(QStringLiteral("PROCESSO_LICITATORIO"))); // not ticked: the next file all the same
    EXPECT_EQ(SituacaoUltimoDocumentoLicitacao(*mod.m, 24, QStringLiteral("N24")), QStringLiteral("1"));
    EXPECT_EQ(SituacaoUltimoDocumentoLicitacao(*mod.m, 24, QStringLiteral("N24"), true), QStringLiteral("1"));
}

TEST_F(AmendmentsInForce, BidSituationAndBatch)
{
    sql(QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE) VALUES (3, 1, '')"));
    sql(QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE) VALUES (3, 2, '2')"));
    sql(QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE) VALUES (4, 3, '7')"));
    sql(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, TIPO, NUMLIC) VALUES (3, 1, 10)"));
    sql(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, TIPO, NUMLIC) VALUES (3, 2, 10)"));
    sql(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, TIPO, NUMLIC) VALUES (4, 3, 11)"));
    sql(QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC) VALUES (4, 10, 0)"));
    sql(QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC) VALUES (3, 10, 3)"));
    sql(QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC) VALUES (3, 10, 0)"));
    sql(QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC) VALUES (3, 11, 0)"));
    TBaseGeracaoFb base(*att);
    Modulo mod(&base);
    mod.m->Arquivo().tag = QStringLiteral("PROCESSO_LICITATORIO");
    EXPECT_EQ(BuscarSituacaoLicitacao(*mod.m, 10, QStringLiteral("000010/2026")), QStringLiteral("2"));
    EXPECT_EQ(BuscarSituacaoLicitacao(*mod.m, 10, QStringLiteral("000010/2026"),
                                      QStringLiteral("AND (MODELO_RTF.SITUACAOTCE IN (1))")),
              QString());
    // the other partition's document does not count
    EXPECT_EQ(BuscarSituacaoLicitacao(*mod.m, 11, QStringLiteral("000011/2026")), QString());
    const QString situacao = QStringLiteral("ACHA_SITUACAO_PUBLIC.00001|E|Situação da Licitação|0|Situação da "
                                            "Licitação Nº.: \"%1\" não Informado e é necessário.|Complete informação "
                                            "em Lcto Manual > Documentos > Parametrização");
    const QString dicaLote = QStringLiteral(" nos itens em Compras > 04-Licitações > 04.03-Itens do Lote > Coluna Lote "
                                            "(Caso não tenha lote cadastrado, será necessário cadastrar um antes)");
    // The lot of bid `chave` (number 000010/2026) from the text `lote` as `md` looks it up: the
    // item's lot, the lot's number and the findings raised.
    auto conferirLote = [](Modulo& md, int chave, const char* lote, const char* loteItem, const char* numeroLote,
                           const QStringList& achados) {
        md.m->Log().Recriar();
        BuscaLoteLicitacao(*md.m, chave, QStringLiteral("000010/2026"), QString::fromLatin1(lote));
        EXPECT_EQ(md.m->Arquivo().plicLoteItem.toStdString(), loteItem);
        EXPECT_EQ(md.m->Arquivo().loteNumeroLote.toStdString(), numeroLote);
        EXPECT_EQ(md.achados(), achados);
    };
    struct Caso
    {
        int chave;
        const char *lote, *loteItem, *numeroLote;
        QString achado;
    } casos[] = {
        {10, "007", "1", "7", QString()},
        {10, " ", "1", "",
         QStringLiteral("BuscaLoteLicitacao.00001|E|Número do Lote|0|Número do Lote da Licitação "
                        "Nº.: 000010/2026 não Informado e é necessário.|Inclua o Lote")
             + dicaLote},
        {10, "A1", "1", "",
         QStringLiteral("BuscaLoteLicitacao.00002|E|Número do Lote|0|Número do Lote da Licitação "
                        "Nº.: 000010/2026 com caracteres inválidos.|Informar somente Números no Lote")
             + dicaLote},
        {11, "5", "2", "0", QString()},
        {12, "5", "2", "0", QString()},
    };
    const QStringList antes = mod.achados();
    EXPECT_EQ(antes, (QStringList{situacao.arg(QStringLiteral("000010/2026")), situacao.arg(QStringLiteral("000011/2026"))}));
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lote) + " " + std::to_string(c.chave));
        conferirLote(mod, c.chave, c.lote, c.loteItem, c.numeroLote,
                     c.achado.isEmpty() ? QStringList() : QStringList{c.achado});
    }

    // A blank lot as lot 0: still the error, the lot no longer empty; the other answers unchanged.
    TPoliticaAno emBrancoZero = politica();
    emBrancoZero.loteEmBrancoZero = true;
    Modulo zero(&base, emBrancoZero);
    zero.m->Arquivo().tag = QStringLiteral("PROCESSO_LICITATORIO");
    for (Caso c : casos) {
        if (QByteArray(c.lote).trimmed().isEmpty())
            c.numeroLote = "0";
        SCOPED_TRACE(std::string("zero ") + c.lote + " " + std::to_string(c.chave));
        conferirLote(zero, c.chave, c.lote, c.loteItem, c.numeroLote,
                     c.achado.isEmpty() ? QStringList() : QStringList{c.achado});
    }

    // The lot by its digits alone: the number they make, 0 without any, never a finding; a bid
    // without lots stays "0".
    TPoliticaAno porDigitos = politica();
    porDigitos.loteSomenteDigitos = true;
    Modulo digitos(&base, porDigitos);
    digitos.m->Arquivo().tag = QStringLiteral("PROCESSO_LICITATORIO");
    const struct
    {
        int chave;
        const char *lote, *loteItem, *numeroLote;
    } casosDigitos[] = {
        {10, "Lote 03", "1", "3"},
        {10, "A", "1", "0"},
        {10, " ", "1", "0"},
        {10, "007", "1", "7"},
        {11, "Lote 5", "2", "0"},
        // a lot column's 20 digits: leading zeros dropped, a number beyond the integer range kept
        // whole (the packet refuses it when the file is written)
        {10, "00000000000000000007", "1", "7"},
        {10, "10000000000000000001", "1", "10000000000000000001"},
    };
    for (const auto& c : casosDigitos) {
        SCOPED_TRACE(std::string("digitos ") + c.lote);
        conferirLote(digitos, c.chave, c.lote, c.loteItem, c.numeroLote, QStringList());
    }
}

} // namespace

} // namespace teste_contratos
