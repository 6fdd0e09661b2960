// The monthly social-security screens on a real database: the tests of each screen in its own
// order with its own words, and the law looked up by number and year as numbers.
#include "support/baserppsteste.h"
#include "entry/pension/ui/frmprev.h"

#include "app/dataset/cadeias.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmprev {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class PrevTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        t.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    void abre(const QString& classe)
    {
        const TelaPrev& tela = *TelaPrevPorClasse(classe);
        t = std::make_unique<TFrmPrev>(tela, cadeias->cds(tela.cds), *conn);
        t->show();
    }
    // A value into a control: the item index of a drop-down list, the text of an edit.
    void preenche(const QString& campo, const QString& valor)
    {
        QWidget* w = campo == QLatin1String("EMPRESA") ? t->edEmpresa() : t->controle(campo);
        ASSERT_TRUE(w) << campo.toStdString();
        if (auto* cb = qobject_cast<QComboBox*>(w))
            escolhe(cb, valor.toInt());
        else
            digita(qobject_cast<QLineEdit*>(w), valor);
    }
    int linhas(const QString& tabela) { return int(conta(QStringLiteral("SELECT COUNT(*) FROM ") + tabela)); }

    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmPrev> t;
};

} // namespace

// Each screen: Confirmar after every field filled in its test order shows the next field's
// message; with all filled the row is saved with the success message.
TEST_F(PrevTest, CamposObrigatoriosNaOrdemDeCadaTela)
{
    exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 2, '00012', '2021')"));
    struct Passo
    {
        const char* campo;
        const char* valor;
        const char* mensagem; // shown when Confirmar is pressed before this field is filled
    };
    struct Caso
    {
        const char* classe;
        const char* tabela;
        QList<Passo> passos;
    };
    const QList<Caso> casos{
        {"TFrmPrevBeneficio",
         "ZOVEV_PREVBENEFICIO",
         {{"EMPRESA", "1", "Campo Entidade Obrigatório!!!"},
          {"TIPOBENEFICIO", "2", "Campo Tipo de Benefício Obrigatório!!!"},
          {"LEI_NUMERO", "12", "Campo Lei Número Obrigatório!!!"},
          {"ANOLEI", "2021", "Campo Ano Lei Obrigatório!!!"}}},
        {"TFrmPrevContribuicao",
         "ZOVEV_PREVCONTRIBUICAO",
         {{"EMPRESA", "1", "Campo Entidade Obrigatório!!!"},
          {"TIPOCONTRIBUICAO", "0", "Campo Tipo de Contribuição Obrigatório!!!"},
          {"LEI_NUMERO", "12", "Campo Lei Número Obrigatório!!!"},
          {"ANOLEI", "2021", "Campo Ano Lei Obrigatório!!!"},
          {"ALIQUOTA", "11,5", "Campo Aliquota Obrigatório!!!"}}},
        {"TFrmPrevDespesa",
         "ZOVEV_PREVDESPESA",
         {{"EMPRESA", "1", "Campo Entidade Obrigatório!!!"},
          {"TIPODESPESA", "3", "Campo Tipo de Despesa Obrigatório!!!"},
          {"MES", "2", "Campo Mês de Referência Obrigatório!!!"},
          {"VALOR", "100", "Campo Valor da Despesa Obrigatório!!!"}}},
        // the payroll screen tests the UG code before the value
        {"TFrmPrevFolha",
         "ZOVEV_PREVFOLHA",
         {{"EMPRESA", "1", "Campo Entidade Obrigatório!!!"},
          {"TIPOENTIDADE", "0", "Campo Tipo de Entidade Obrigatório!!!"},
          {"TIPORFOLHA", "1", "Campo Tipo de Folha Obrigatório!!!"},
          {"MES", "11", "Campo Mês de Referência Obrigatório!!!"},
          {"UGCODIGO", "1111222", "Campo Código da UG Obrigatório!!!"},
          {"VALOR", "250,10", "Campo Valor da Despesa Obrigatório!!!"}}},
        // the resource screen: the date, then the value before the UG code
        {"TFrmPrevRecurso",
         "ZOVEV_PREVRECURSO",
         {{"EMPRESA", "1", "Campo Entidade Obrigatório!!!"},
          {"TIPOENTIDADE", "2", "Campo Tipo de Entidade Obrigatório!!!"},
          {"TIPORECURSO", "5", "Campo Tipo de Recurso Obrigatório!!!"},
          {"MES", "0", "Campo Mês de Referência Obrigatório!!!"},
          {"DATA", "31012026", "Campo Data Obrigatório!!!"},
          {"VALOR", "9", "Campo Valor da Despesa Obrigatório!!!"},
          {"UGCODIGO", "1111222", "Campo Código da UG Obrigatório!!!"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        MensagemRecorder rec;
        abre(QString::fromLatin1(c.classe));
        clica(t->btnIncluir());
        for (const Passo& p : c.passos) {
            rec.limpa();
            clica(t->btnConfirma());
            ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
            EXPECT_EQ(rec.ultima().texto, QString::fromUtf8(p.mensagem));
            EXPECT_EQ(rec.ultima().tipo, MsgTipo::Aviso);
            preenche(QLatin1String(p.campo), QString::fromLatin1(p.valor));
        }
        rec.limpa();
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
        EXPECT_EQ(linhas(QLatin1String(c.tabela)), 1);
        t.reset();
    }
    // drop-down lists store the whole item text, as written
    EXPECT_EQ(valor(QStringLiteral("SELECT TIPOBENEFICIO FROM ZOVEV_PREVBENEFICIO")).toString(),
              QStringLiteral("03-Auxilio Funderal"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MES FROM ZOVEV_PREVFOLHA")).toString(), QStringLiteral("12-Dezembro"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA FROM ZOVEV_PREVRECURSO")).toDate(), QDate(2026, 1, 31));
}

// The demo's law 12/2021 (kept as "00012") is found; a law the register lacks is refused, and
// on the contributions screen before the rate is tested.
TEST_F(PrevTest, LeiDoDemoPorNumeroEAno)
{
    fbtest::applyDemoScripts(*att, 2026);
    // the session in the demo's partition: a screen looks only at its partition's laws
    DatasetContext::instance().particaoSessao = [] { return 1; };
    struct Caso
    {
        const char* classe;
        const char* numero;
        bool aceita;
    };
    const Caso casos[] = {
        {"TFrmPrevBeneficio", "12", true},
        {"TFrmPrevBeneficio", "99", false},
        {"TFrmPrevContribuicao", "99", false},
    };
    const QString recusa = QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + c.numero);
        exec(QStringLiteral("DELETE FROM ZOVEV_PREVBENEFICIO"));
        MensagemRecorder rec;
        abre(QString::fromLatin1(c.classe));
        clica(t->btnIncluir());
        preenche(QStringLiteral("EMPRESA"), QStringLiteral("1"));
        preenche(t->tela().campos.at(0).campo, QStringLiteral("0"));
        preenche(QStringLiteral("LEI_NUMERO"), QString::fromLatin1(c.numero));
        preenche(QStringLiteral("ANOLEI"), QStringLiteral("2021"));
        rec.limpa();
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join(u'|').toStdString();
        if (c.aceita) {
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
            EXPECT_EQ(
                conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PREVBENEFICIO WHERE LEI_NUMERO = 12 AND ANOLEI = '2021'")),
                1);
        } else {
            EXPECT_EQ(rec.ultima().texto, recusa);
            EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
            EXPECT_TRUE(t->controle(QStringLiteral("LEI_NUMERO"))->hasFocus() || !t->isActiveWindow());
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_PREVBENEFICIO")), 0);
            EXPECT_TRUE(t->btnConfirma()->isEnabled());
        }
        t.reset();
    }
    EXPECT_TRUE(LeiCadastrada(*conn, QStringLiteral("0012"), QStringLiteral("2021")));
    EXPECT_FALSE(LeiCadastrada(*conn, QStringLiteral("12"), QStringLiteral("2020")));
    EXPECT_FALSE(LeiCadastrada(*conn, QStringLiteral("12A"), QStringLiteral("2021")));
}

// Leaving the entity edit with an entity TABEMPRESA lacks opens the entity picker of family A;
// an existing one does not, and a cancelled picker leaves the typed value.
TEST_F(PrevTest, SaidaDaEntidadeInexistenteAbreAPesquisa)
{
    exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA')"));
    MensagemRecorder rec;
    abre(QStringLiteral("TFrmPrevDespesa"));
    clica(t->btnIncluir());
    for (const auto& [texto, abre] : QList<QPair<QString, bool>>{{QStringLiteral("1"), false}, {QStringLiteral("7"), true}}) {
        pedidos.clear();
        digita(t->edEmpresa(), texto);
        Q_EMIT t->edEmpresa()->editingFinished();
        ASSERT_EQ(pedidos.size(), abre ? 1 : 0) << texto.toStdString();
        if (abre) {
            EXPECT_TRUE(pedidos.at(0).locEmpresa);
            EXPECT_EQ(pedidos.at(0).sql, QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"));
        }
        EXPECT_EQ(t->edEmpresa()->text(), texto);
    }
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
}

} // namespace teste_frmprev
