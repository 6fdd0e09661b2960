// The journal's load run twice on one ledger, year by year (2026 to 2022): the first
// run numbers the entries as the year's repairs do, the second sends every entry under
// the number the first file gave it and writes the same file. The ledger is the
// accounting family's (escritores/testdata/contabil: partition 3, entity 1 locked on
// 5 March), moved to the year's exercise, with the entry numbers' generator at 900.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/qstringprintteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/contabil.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_repeticaodiario2022 {

namespace {

const QString Familia = ORVEK_FONTE("/src/generation/escritores/testdata/contabil/");
const QString Diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");

// The family's 2026 fixture `anos` years back.
QString AnosAntes(const QString& sql, int anos)
{
    static const QRegularExpression ano(QStringLiteral("(?<![0-9])(20[0-9][0-9])(?![0-9])"));
    QString r;
    qsizetype fim = 0;
    for (auto it = ano.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += sql.mid(fim, m.capturedStart(1) - fim) + QString::number(m.captured(1).toInt() - anos);
        fim = m.capturedEnd(1);
    }
    return r + sql.mid(fim);
}

using Rodar = void (*)(fbtest::RodadaGeracao&, const fb::ConnectParams&, const fbtest::PedidoGeracao&, const QString& pasta,
                       const QString& subpasta);

template <class Modulo>
void rodarAno(fbtest::RodadaGeracao& r, const fb::ConnectParams& params, const fbtest::PedidoGeracao& p,
              const QString& pasta, const QString& subpasta)
{
    r.rodar<Modulo>(params, p, pasta, subpasta);
}

struct CasoAno
{
    const char* nome;
    int ano;
    Rodar rodar;
    // The ledger of partition 3, entity 1: "SEQUENCIA, SEQ_SAGRES, 'MM-DD', IE, EVENTO, BALCO, DEBIT, CREDI"
    // (the year is the case's).
    QStringList linhas;
    QStringList primeira; // "SEQUENCIA=SEQ_SAGRES" after the first March run
    QStringList segunda;  // after the second
};

void PrintTo(const CasoAno& c, std::ostream* os)
{
    *os << c.nome;
}

class RepeticaoPorAno : public ::testing::TestWithParam<CasoAno>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid() && aplic.isValid());
        const CasoAno& c = GetParam();
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Familia + QStringLiteral("travas.sql"));
        QFile base(Familia + QStringLiteral("base.sql"));
        ASSERT_TRUE(base.open(QIODevice::ReadOnly));
        fb::runScript(att, AnosAntes(QString::fromUtf8(base.readAll()), 2026 - c.ano), QStringLiteral("base.sql"));
        QString linhas;
        for (const QString& l : c.linhas) {
            QStringList v = l.split(QStringLiteral(", "));
            v[2] = QStringLiteral("'%1-").arg(c.ano) + v[2].mid(1); // '03-02' in the case's year
            linhas += QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, "
                                     "DEBIT, CREDI, DISCRI) VALUES (3, 1, %1, 'LANCAMENTO DE TESTE');\n")
                          .arg(v.join(QStringLiteral(", ")));
        }
        fb::runScript(att, linhas + QStringLiteral("COMMIT;"), QStringLiteral("linhas"));
        TBaseGeracaoFb b(att);
        DefinirSeqSagres(b, 900);
        // The court's revenue table of the year, without codes (no line has a revenue).
        QFile tabela(aplic.path() + QStringLiteral("/ESPECIFICACAO_RECEITA_%1.xml").arg(c.ano));
        ASSERT_TRUE(tabela.open(QIODevice::WriteOnly));
        tabela.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                     "<METADATA><FIELDS><FIELD attrname=\"ESPRC_CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
                     "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>");
    }

    // One March run of the case's year; the ledger's numbers and the file.
    std::pair<QStringList, QByteArray> marco(const QString& subpasta)
    {
        const CasoAno& c = GetParam();
        fbtest::RodadaGeracao r;
        r.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
        fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {Diario}};
        p.ano = QString::number(c.ano);
        p.dia = QStringLiteral("31");
        c.rodar(r, db.params(), p, pasta.path(), subpasta);
        EXPECT_TRUE(r.resultado) << r.achados().join(QLatin1Char('\n')).toStdString();
        QStringList numeros;
        for (const QString& l : fbtest::LinhasDaConsulta(
                 db.params(), QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE WHERE DB = 3 ORDER BY 1")))
            numeros << l.section(QLatin1Char('|'), 0, 0) + QLatin1Char('=') + l.section(QLatin1Char('|'), 1);
        return {numeros, r.arquivo(Diario + QStringLiteral(".XML"))};
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplic;
};

TEST_P(RepeticaoPorAno, TheSecondMarchRunSendsTheNumbersOfTheFirst)
{
    const CasoAno& c = GetParam();
    const auto [primeira, arquivoPrimeira] = marco(QStringLiteral("primeira"));
    EXPECT_EQ(primeira, c.primeira);
    const auto [segunda, arquivoSegunda] = marco(QStringLiteral("segunda"));
    EXPECT_EQ(segunda, c.segunda);
    EXPECT_EQ(arquivoSegunda.toStdString(), arquivoPrimeira.toStdString());
    const QByteArray numero
        = QByteArray("LCDTCE_NUMLANCAMENTO=\"") + c.primeira.first().section(QLatin1Char('='), 1).toLatin1() + '"';
    EXPECT_TRUE(arquivoPrimeira.contains(numero)) << arquivoPrimeira.toStdString();
}

// 100 and 101 of 02.03 are unbalanced 5.R.006 entries that together still do not balance
// (10 against 5); 102 balances.
const QStringList AindaDesequilibrada
    = {"1, '100', '03-02', '5', '5.R.006', '11111010100', 10, 0", "2, '101', '03-02', '5', '5.R.006', '21881010100', 0, 5",
       "3, '102', '03-02', '5', '5.R.006', '11111010100', 7, 0", "4, '102', '03-02', '5', '5.R.006', '21881010100', 0, 7"};
// 100 and 101 of 02.03 (10 against 4) and 200 of 03.03 (6 of credit) balance together.
const QStringList ComAUniaoDoMes
    = {"1, '100', '03-02', '5', '5.R.006', '11111010100', 10, 0", "2, '101', '03-02', '5', '5.R.006', '21881010100', 0, 4",
       "3, '200', '03-03', '5', '1.01-01', '21881010100', 0, 6"};

// 2026 to 2023: the 5.R.006 step joins 100 and 101 as 901; the month's merge finds 901 alone
// unbalanced (its totals differ) and leaves it. With the month's merge, 901 and 200 become
// 902. The second run's steps draw 902 (and 903, 904) for the same lines, which take back
// the number they were sent with.
// 2022 (five passes): pass 3 joins 100 and 101 of 02.03 as 901, the 5.R.006 pass draws 902
// for it, the month's merge leaves it; with the merge: pass 3 gives 901 to 100 and 101 and
// 902 to 200 (another date), the 5.R.006 pass 903 to 901, and the merge joins 903 and 902
// as 904.
INSTANTIATE_TEST_SUITE_P(Anos, RepeticaoPorAno,
                         ::testing::Values(CasoAno{"y2026_still_unbalanced",
                                                   2026,
                                                   &rodarAno<TAnoDoValor<Ano2026>>,
                                                   AindaDesequilibrada,
                                                   {"1=901", "2=901", "3=102", "4=102"},
                                                   {"1=901", "2=901", "3=102", "4=102"}},
                                           CasoAno{"y2026_month_merge",
                                                   2026,
                                                   &rodarAno<TAnoDoValor<Ano2026>>,
                                                   ComAUniaoDoMes,
                                                   {"1=902", "2=902", "3=902"},
                                                   {"1=902", "2=902", "3=902"}},
                                           CasoAno{"y2025_still_unbalanced",
                                                   2025,
                                                   &rodarAno<TAnoDoValor<Ano2025>>,
                                                   AindaDesequilibrada,
                                                   {"1=901", "2=901", "3=102", "4=102"},
                                                   {"1=901", "2=901", "3=102", "4=102"}},
                                           CasoAno{"y2024_still_unbalanced",
                                                   2024,
                                                   &rodarAno<TAnoDoValor<Ano2024>>,
                                                   AindaDesequilibrada,
                                                   {"1=901", "2=901", "3=102", "4=102"},
                                                   {"1=901", "2=901", "3=102", "4=102"}},
                                           CasoAno{"y2024_month_merge",
                                                   2024,
                                                   &rodarAno<TAnoDoValor<Ano2024>>,
                                                   ComAUniaoDoMes,
                                                   {"1=902", "2=902", "3=902"},
                                                   {"1=902", "2=902", "3=902"}},
                                           CasoAno{"y2023_still_unbalanced",
                                                   2023,
                                                   &rodarAno<TAnoDoValor<Ano2023>>,
                                                   AindaDesequilibrada,
                                                   {"1=901", "2=901", "3=102", "4=102"},
                                                   {"1=901", "2=901", "3=102", "4=102"}},
                                           CasoAno{"y2023_month_merge",
                                                   2023,
                                                   &rodarAno<TAnoDoValor<Ano2023>>,
                                                   ComAUniaoDoMes,
                                                   {"1=902", "2=902", "3=902"},
                                                   {"1=902", "2=902", "3=902"}},
                                           // the five-pass year as it was
                                           CasoAno{"y2022_still_unbalanced",
                                                   2022,
                                                   &rodarAno<TAnoDoValor<Ano2022>>,
                                                   AindaDesequilibrada,
                                                   {"1=902", "2=902", "3=102", "4=102"},
                                                   {"1=902", "2=902", "3=102", "4=102"}},
                                           CasoAno{"y2022_month_merge",
                                                   2022,
                                                   &rodarAno<TAnoDoValor<Ano2022>>,
                                                   ComAUniaoDoMes,
                                                   {"1=904", "2=904", "3=904"},
                                                   {"1=904", "2=904", "3=904"}}),
                         [](const ::testing::TestParamInfo<CasoAno>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_repeticaodiario2022
