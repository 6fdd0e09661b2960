// Each municipality sees and changes only its own rows: the whole program started as the
// developer starts it (DebugDB=2), on a database whose partitions 1 and 2 hold rows that look
// alike (and a row left without a partition, DB = -1). For each family of screens, the screen
// the manual-entry list makes lists only partition 2's rows; a change, a new row and its
// deletion in partition 2 leave partition 1's rows (and the row without a partition) as they
// were. On a database without partitions the same screens list every row.
#include "support/sessaoprogramateste.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/frmlancmanualtelas.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmgeraaplic.h"
#include "platform/fb/statement.h"
#include "support/mensagensteste.h"
#include "tools/ui/editorgrade.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_jornadasparticao {

using namespace orvek::app;

namespace {

// One family's screen and the twins seeded for it.
struct CasoParticao
{
    const char* nome;
    const char* classe; // as the manual-entry list creates it
    const char* tabela;
    const char* colunas; // the seeded columns, after DB
    const char* valores; // their values; %1 is a number of each row's own (codes unique over all partitions)
    const char* marca;   // the column that finds the twins
    const char* valorMarca;
    const char* altera; // the column changed in partition 2
    const char* novoValor;
    bool incluiExclui; // the screen adds and deletes rows (the court-code editors only change them)
};

void PrintTo(const CasoParticao& c, std::ostream* os)
{
    *os << c.nome;
}

const CasoParticao kCasos[] = {
    {"Atos", "TFrmDecretoLegislativo", "ZOVEV_DECRETO_LEGISLATIVO", "ENTIDADE, ANO, COD_DECISAO, COD_JULGAMENTO",
     "1, '2025', 77, 1", "COD_DECISAO", "77", "ANO", "2024", true},
    {"Conselhos", "TFrmConselho", "ZOVEV_CONSMUNIC", "EMPRESA, CODIGO, TIPO_CONSELHO, NOME", "1, %1, '03', 'CONSELHO GÊMEO'",
     "NOME", "CONSELHO GÊMEO", "TELEFONE", "6533330000", true},
    {"Divida", "TFrmDividaPublica", "ZOVEV_DIVIDAPUBLICA", "EMPRESA, CODIGO, NUMDOCUMENTO, VALOR",
     "1, 77, 'DOC GÊMEO', 1000.00", "NUMDOCUMENTO", "DOC GÊMEO", "CONTRATO", "ALTERADO", true},
    {"Previdencia", "TFrmPrevBeneficio", "ZOVEV_PREVBENEFICIO", "EMPRESA, TIPOBENEFICIO, LEI_NUMERO, ANOLEI",
     "3, 'GÊMEO', 12, '2021'", "TIPOBENEFICIO", "GÊMEO", "ANOLEI", "2020", true},
    {"PrevidenciaRN", "TFrmRPPS_RN_Consult", "ZOVEV_RPPS_RN_CONSULT", "EXERCICIO, EMPRESA, FK_DESFOR, CONSULT_SERVICO",
     "2026, 3, 1, 'ASSESSORIA GÊMEA'", "CONSULT_SERVICO", "ASSESSORIA GÊMEA", "CONSULT_VALORPAGO", "150.00", true},
    {"PlanejamentoLicitacao", "TfrmProcLicitPlan", "ZOVEV_PROC_LICIT_PLANEJAMENTO", "EMPRESA, NUMERO, ANO, OBJETO",
     "1, 9, 2026, 'OBJETO GÊMEO'", "OBJETO", "OBJETO GÊMEO", "VALOR", "500.00", true},
    {"Documentos", "TFrmDocumentosDiversos", "ZOVEV_DOCDIVERSOS", "EMPRESA, CODIGO, DD_NUMERO, DD_EXERCICIO, DESCRICAO",
     "0, %1, '9/2026', '2026', 'DOCUMENTO GÊMEO'", "DESCRICAO", "DOCUMENTO GÊMEO", "DD_MESCOMPETENCIA", "4", true},
    // identical rows in two partitions: the editor changes the session's only
    {"EditoresCodigo", "TFrmCadAgencia", "AGENCIA", "AGENCIA, BANCO, NOMEAGENCIA, DT_INSERIR",
     "'7777', '001', 'AGÊNCIA GÊMEA', DATE '2026-03-05'", "NOMEAGENCIA", "AGÊNCIA GÊMEA", "AGENCIA_XML", "7777-1", false},
};

class JornadaParticao : public ::testing::TestWithParam<CasoParticao>
{
protected:
    // The twins: one row in each of partitions 1 and 2, and one without a partition.
    void semeia()
    {
        const CasoParticao& c = GetParam();
        int n = 901;
        for (int db : {1, 2, -1})
            inst->executa(QStringLiteral("INSERT INTO %1 (DB, %2) VALUES (%3, %4)")
                              .arg(QLatin1String(c.tabela), QLatin1String(c.colunas), QString::number(db), valores(n++)));
    }
    QString tabela() const { return QLatin1String(GetParam().tabela); }
    static QString valores(int n)
    {
        const QString v = QString::fromUtf8(GetParam().valores);
        return v.contains(QLatin1String("%1")) ? v.arg(n) : v;
    }
    qint64 conta(const QString& condicao) const
    {
        return inst->valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabela() + QStringLiteral(" WHERE ") + condicao).toInt64();
    }
    static std::unique_ptr<QDialog> tela(TFrmPrincipalOV8& principal, const char* classe)
    {
        return fbtest::TelaDoLancamentoManual(principal, classe);
    }
    // The dataset the screen's list shows and the one it edits.
    static TClientDataSet* lista(QDialog& t)
    {
        if (auto* p = qobject_cast<orvek::entry::TFrmCadastroPrev*>(&t)) {
            auto* m = qobject_cast<DataSetModel*>(p->grade()->model());
            return m ? m->dataSet() : nullptr;
        }
        if (auto* e = qobject_cast<orvek::tools::TFrmEditorGrade*>(&t))
            return e->Cds();
        return nullptr;
    }
    static TClientDataSet* editado(QDialog& t)
    {
        if (auto* p = qobject_cast<orvek::entry::TFrmCadastroPrev*>(&t))
            return p->dataSet();
        if (auto* e = qobject_cast<orvek::tools::TFrmEditorGrade*>(&t))
            return e->Cds();
        return nullptr;
    }
    // What a screen's save does with its dataset: apply in a transaction, commit.
    static void grava(TClientDataSet& ds)
    {
        TFDConnection* c = ds.provider()->connection();
        c->startTransaction();
        const int erros = ds.applyUpdates(0);
        if (erros)
            c->rollback();
        else
            c->commit();
        ASSERT_EQ(erros, 0) << ds.lastApplyErrors().value(0).message.toStdString();
    }

    std::unique_ptr<fbtest::InstalacaoPrograma> inst;
    MensagemRecorder rec;
};

TEST_P(JornadaParticao, AListaDaParticaoMostraSoSuasLinhasEAsMudancasFicamNela)
{
    const CasoParticao& c = GetParam();
    inst = std::make_unique<fbtest::InstalacaoPrograma>();
    semeia();
    const QString marca = QStringLiteral("%1 = '%2'").arg(QLatin1String(c.marca), QString::fromUtf8(c.valorMarca));
    const qint64 daParticao = conta(QStringLiteral("DB = 2"));
    ASSERT_GE(daParticao, 1);
    ASSERT_GT(conta(QStringLiteral("DB IS DISTINCT FROM 2")), 0);
    // partition 1's rows and the row without a partition, whole, as they are before the session
    const QString outras
        = QStringLiteral("SELECT * FROM ") + tabela() + QStringLiteral(" WHERE DB IS DISTINCT FROM 2 ORDER BY 1");
    const QStringList antes = inst->linhas(outras);

    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), 2);
        auto t = tela(principal, c.classe);
        ASSERT_TRUE(t);
        TClientDataSet* l = lista(*t);
        ASSERT_TRUE(l);
        ASSERT_TRUE(l->active());
        EXPECT_EQ(l->recordCount(), daParticao);
        if (l->fieldIndex(QStringLiteral("DB")) >= 0) {
            for (int r = 0; r < l->recordCount(); ++r)
                EXPECT_EQ(l->valueAt(r, l->fieldIndex(QStringLiteral("DB"))).toInt64(), 2) << "row " << r;
        }

        TClientDataSet* ds = editado(*t);
        ASSERT_TRUE(ds);
        // the change: the partition's twin, found as the user finds it in the list
        ASSERT_TRUE(ds->locate(QLatin1String(c.marca), fb::Value(QString::fromUtf8(c.valorMarca))));
        ds->edit();
        ds->setValue(QLatin1String(c.altera), fb::Value(QString::fromUtf8(c.novoValor)));
        ds->post();
        grava(*ds);
        if (!c.incluiExclui)
            return;
        // a new row just like partition 1's twin, then its deletion
        ds->append();
        const QStringList cols = QString::fromLatin1(c.colunas).split(QStringLiteral(", "));
        const QStringList vals = valores(990).split(QStringLiteral(", "));
        for (int i = 0; i < cols.size(); ++i) {
            QString v = vals.at(i);
            if (v.startsWith(QLatin1Char('\'')))
                v = v.mid(1, v.size() - 2);
            ds->setValue(cols.at(i), fb::Value(v));
        }
        ds->post();
        grava(*ds);
        EXPECT_EQ(ds->value(QStringLiteral("DB")).toInt64(), 2);
        ds->deleteRecord();
        grava(*ds);
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(inst->linhas(outras), antes) << "partition 1's rows and the row without a partition stay as they were";
    EXPECT_EQ(conta(QStringLiteral("DB = 2")), daParticao);
    EXPECT_EQ(inst->valor(QStringLiteral("SELECT %1 FROM %2 WHERE DB = 2 AND ").arg(QLatin1String(c.altera), tabela()) + marca)
                  .toString(),
              QString::fromUtf8(c.novoValor));
    EXPECT_EQ(conta(QStringLiteral("DB <> 2 AND ") + marca), 2);
    EXPECT_EQ(conta(QStringLiteral("DB <> 2 AND %1 IS NOT DISTINCT FROM '%2' AND ")
                        .arg(QLatin1String(c.altera), QString::fromUtf8(c.novoValor))
                    + marca),
              0);
}

// Without partitions the same screens list every row, whatever its DB.
TEST_P(JornadaParticao, SemParticaoAListaMostraTodasAsLinhas)
{
    const CasoParticao& c = GetParam();
    inst = std::make_unique<fbtest::InstalacaoPrograma>(fbtest::OpcoesInstalacao{false, QStringLiteral("1")});
    semeia();
    const qint64 todas = conta(QStringLiteral("1 = 1"));
    const int codigo = inst->sessaoDesenvolvedor([&](TFrmPrincipalOV8& principal) {
        ASSERT_EQ(DM->CadCli()->DB(), -1);
        auto t = tela(principal, c.classe);
        ASSERT_TRUE(t);
        TClientDataSet* l = lista(*t);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->recordCount(), todas);
        EXPECT_TRUE(l->locate(QLatin1String(c.marca), fb::Value(QString::fromUtf8(c.valorMarca))));
    });
    EXPECT_EQ(codigo, 0);
}

INSTANTIATE_TEST_SUITE_P(Familias, JornadaParticao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoParticao>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace teste_jornadasparticao
