// Seeding of the federal STN fund-source codes of the exercise (table FONTE_STN of the
// partition). The codes are those VALIDA_FONTESTN accepts; the preparatory corrections and the
// rows are saved together in one transaction, so a failure leaves the table as it was.
#include "rules/sources/verificacoescadastro.h"
#include "rules/sources/zevacommit.h"

#include "app/dataset/escopogravacao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"

#include <QRandomGenerator>

namespace orvek::rules {

namespace {

// Names and function texts the program knows; a code without one is written without a name.
struct TextoSTN
{
    int de;
    int ate;
    const char* codigo;
    const char* nome;
    const char* funcao;
};

const TextoSTN textosSTN[] = {
    {2019, 2020, "1.001.0000", "Recursos Ordinários - Recursos do Exercício Corrente", ""},
    {2019, 2020, "1.116.0060", "Transferências do FUNDEB - Destinação 60% - Recursos do Exercício Corrente", ""},
    {2019, 2020, "2.001.0000", "Recursos Ordinários - Recursos de Exercícios Anteriores", ""},
    {2021, 2021, "1.129.0040", "Transferências do FUNDEB – Complementação da União - VAAT - Destinação 30%", ""},
    {2022, 9999, "1.500", "Recursos não vinculados de Impostos (Exerc.Corrente)",
     "Recursos de impostos e transferências de impostos de livre aplicação"},
    {2022, 9999, "1.899", "Outros Recursos Vinculados (Exerc.Corrente)",
     "Controle dos recursos cuja aplicação seja vinculada e não tenha sido enquadrado em outras especificações."},
    {2022, 9999, "9.715",
     "Transferências Destinadas ao Setor Cultural - LC nº 195/2022 – Art. 5º - Audiovisual (Recursos Condicionados)",
     "Controla a parcela dos recursos provenientes das transferências efetuadas pela União"},
    {2026, 9999, "1.863", "Recursos a distribuir - Comitê Gestor IBS (Exerc.Corrente)",
     "Controle dos recursos financeiros do IBS sob responsabilidade do Comitê Gestor"},
};

const TextoSTN* textoSTN(int ano, const QString& codigo)
{
    for (const TextoSTN& t : textosSTN)
        if (ano >= t.de && ano <= t.ate && codigo == QLatin1String(t.codigo))
            return &t;
    return nullptr;
}

// The code each exercise's list is known to hold: absent, the list is written.
QString codigoDeControle(int ano)
{
    switch (ano) {
    case 2019:
        return QString(); // 2019 looks for a leftover code instead
    case 2020:
        return QStringLiteral("1.214.2100");
    case 2021:
        return QStringLiteral("1.129.0040");
    case 2022:
        return QStringLiteral("9.715");
    case 2023:
        return QStringLiteral("9.605");
    case 2024:
        return QStringLiteral("9.720");
    case 2025:
        return QStringLiteral("9.762");
    default:
        return QStringLiteral("9.863");
    }
}

} // namespace

int chaveTemporaria()
{
    return -(int(QRandomGenerator::global()->bounded(10000)) + 1);
}

bool TVerificacoesCadastro::existeLinha(const QString& sql, const QList<fb::Value>& valores)
{
    app::TFDQuery q(&ConexaoExercicio());
    q.setSQL(sql);
    for (int i = 0; i < valores.size(); ++i)
        q.setParam(QStringLiteral("P%1").arg(i), valores.at(i));
    q.open();
    const bool existe = !q.isEmpty();
    q.close();
    return existe;
}

void TVerificacoesCadastro::anotaSemDescricao(const QString& catalogo, int quantos)
{
    if (quantos <= 0)
        return;
    if (!VNota.isEmpty())
        VNota += QuebraLinha();
    VNota += QStringLiteral("%1: %2 linha(s) gravada(s) sem descrição.").arg(catalogo).arg(quantos);
}

QString TVerificacoesCadastro::condicaoSemUso(bool comChaves) const
{
    // A code is in use when a row of the same partition names it (or, in the second form,
    // refers to its key). NOT EXISTS, since a NULL in a referring column would make a NOT IN
    // keep every code.
    const QString mesmaParticao = FDB < 0 ? QString() : QStringLiteral(" AND X.DB = F.DB");
    QString sql;
    for (const char* t :
         {"PPA_ACOES", "DESCON_DETALHE", "DESDIS", "DESORC", "RECDIS", "RECORC", "EXTRA", "CADCONV_DETALHE", "DESPES"})
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 X WHERE X.FONTE_STN = F.FONTE_STN%2)")
                   .arg(QLatin1String(t), mesmaParticao);
    if (comChaves)
        for (const char* t : {"PLA_PPAACOESDET", "EP_DOTACAO", "PLA_PPARECEITA"})
            sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 X WHERE X.FK_FONTE_STN = F.PK_FONTE_STN)")
                       .arg(QLatin1String(t));
    return sql;
}

void TVerificacoesCadastro::atualizaFonteSTN()
{
    struct Fecha
    {
        TVerificacoesCadastro* v;
        ~Fecha()
        {
            if (v->QrxGrava.active())
                v->QrxGrava.close();
            v->FechaConexoes();
        }
    } fecha{this};

    const int a = ano();
    if (a < 2019)
        return;
    ConexaoExercicio();
    const bool curtos
        = existeLinha(QStringLiteral("SELECT FIRST 1 FONTE_STN FROM FONTE_STN WHERE SUBSTRING(FONTE_STN FROM 10 FOR 1) = ''"));
    auto existeCodigo = [&](const QString& codigo) {
        return existeLinha(QStringLiteral("SELECT FIRST 1 FONTE_STN FROM FONTE_STN WHERE FONTE_STN = :P0"),
                           {fb::Value(codigo)});
    };
    bool escrever;
    if (a == 2019)
        escrever = curtos || existeCodigo(QStringLiteral("1.941.0000"));
    else if (a <= 2021)
        escrever = curtos || !existeCodigo(codigoDeControle(a));
    else
        escrever = !existeCodigo(codigoDeControle(a));
    if (!escrever)
        return;

    // the cleaning statements and the rows in one save, undone as a whole
    int semNome = 0;
    const app::ResultadoGravacao r = app::Grava(
        Conexao, {}, {.antes = [&](orvek::app::UnidadeTrabalho&) {
            app::TFDQuery q(&Conexao);
            if (a <= 2021 && curtos)
                q.execSQL(QStringLiteral("UPDATE FONTE_STN SET FONTE_STN = FONTE_STN || '.0000' "
                                         "WHERE SUBSTRING(FONTE_STN FROM 10 FOR 1) = ''"));
            if (a == 2019)
                q.execSQL(QStringLiteral("DELETE FROM FONTE_STN WHERE FONTE_STN = '1.941.0000'"));
            const QString semUso = QStringLiteral("DELETE FROM FONTE_STN F WHERE 1 = 1") + condicaoSemUso(a >= 2024);
            if (a == 2023)
                q.execSQL(semUso);
            else if (a >= 2024) {
                // From 2024 a database without one of the referring tables keeps its codes; the
                // statement alone is undone and the rows are still written.
                try {
                    q.execSQL(semUso);
                } catch (const std::exception&) {
                }
            }

            QrxGrava.close();
            QrxGrava.setCommandText(QStringLiteral("SELECT * FROM FONTE_STN"));
            QrxGrava.open();
            QStringList falhas;
            for (const QString& codigo : CodigosFonteSTN(a)) {
                const TextoSTN* t = textoSTN(a, codigo);
                try {
                    if (QrxGrava.locate(QStringLiteral("FONTE_STN"), fb::Value(codigo)))
                        QrxGrava.edit();
                    else {
                        QrxGrava.append();
                        QrxGrava.setValue(QStringLiteral("PK_FONTE_STN"), fb::Value(chaveTemporaria()));
                    }
                    QrxGrava.setValue(QStringLiteral("DB"), fb::Value(FDB));
                    QrxGrava.setValue(QStringLiteral("FONTE_STN"), fb::Value(codigo));
                    QrxGrava.setValue(QStringLiteral("NOME"), t ? fb::Value(QString::fromUtf8(t->nome)) : fb::Value());
                    if (t && !QString::fromUtf8(t->funcao).trimmed().isEmpty())
                        QrxGrava.setValue(QStringLiteral("FUNCAO"), fb::Value(QString::fromUtf8(t->funcao)));
                    QrxGrava.post();
                    if (!t)
                        ++semNome;
                } catch (const std::exception& e) {
                    if (QrxGrava.state() == app::DsState::Edit || QrxGrava.state() == app::DsState::Insert)
                        QrxGrava.cancel();
                    falhas << codigo + QStringLiteral(": ") + QString::fromUtf8(e.what());
                }
            }
            // A row that could not be written would leave the exercise's list incomplete: the run
            // is undone as a whole and the rows that failed are named.
            if (!falhas.isEmpty())
                throw EEvError(QStringLiteral("Erro :") + falhas.join(QuebraLinha()));
            TZEVACommit::New().SalvarQuery({&QrxGrava}, false);
            return true;
        }});
    if (!r.ok) {
        if (QrxGrava.active())
            QrxGrava.cancelUpdates();
        if (r.excecao)
            std::rethrow_exception(r.excecao);
        throw EEvError(r.motivo);
    }
    anotaSemDescricao(QStringLiteral("FONTE_STN"), semNome);
}

QString TVerificacoesCadastro::mensagemDe(const std::exception& e)
{
    if (const auto* ev = dynamic_cast<const EEvError*>(&e))
        return ev->message();
    return QString::fromUtf8(e.what());
}

void TVerificacoesCadastro::ATUALIZA_FONTE_STN()
{
    VNota.clear();
    try {
        atualizaFonteSTN();
    } catch (const std::exception& e) {
        VErros = QStringLiteral("Atualizando Fontes ") + QuebraLinha() + QStringLiteral("Erro: ") + mensagemDe(e);
        MensagemOK(VErros, MsgTipo::Erro);
    }
}

} // namespace orvek::rules
