/*
 * Drives five data-entry screens from one table of descriptions instead of five separate classes.
 * The table is built once, and registration ties a factory to the class name of each description;
 * when a screen is opened, the constructor turns its description into labelled controls bound to
 * the dataset. The same description later steers the checks: required fields in their test order
 * and, on the two screens that carry a law, a lookup of its number and year in the law register.
 * The law search fills those two fields through the dataset, and the controls are then refreshed
 * from it.
 */
#include "entry/pension/ui/frmprev.h"

#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kMoeda = QStringLiteral("###,###,##0.00");

// The number is padded to two digits and joined to the name, giving "01-Janeiro" up to
// "12-Dezembro". The names hold accented letters, so they are read as UTF-8.
QStringList meses()
{
    static const char* nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                  "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    QStringList l;
    for (int i = 0; i < 12; ++i)
        l << QStringLiteral("%1-").arg(i + 1, 2, 10, QLatin1Char('0')) + QString::fromUtf8(nomes[i]);
    return l;
}

QStringList tiposEntidade()
{
    return {QStringLiteral("1-Prefeitura"),         QStringLiteral("2-Câmara"),
            QStringLiteral("3-Previdência Social"), QStringLiteral("4-Assistência Social"),
            QStringLiteral("5-Educação/Ensino"),    QStringLiteral("6-Saúde"),
            QStringLiteral("7-Água e Esgoto"),      QStringLiteral("8-Consórcio"),
            QStringLiteral("9-Associação"),         QString()}; // the list ends with an empty item, which counts as missing
}

// The title may carry accents and is read as UTF-8, while the field name is plain ASCII. Without a
// format the column gets an empty one.
DataSetColumn col(const char* titulo, const char* campo, const QString& formato = QString())
{
    return DataSetColumn{QLatin1String(campo), QString::fromUtf8(titulo), formato, false};
}

// The label on the form and the name used in the "Obrigatório" message are separate texts: "Valor"
// on the form is reported as "Valor da Despesa". An empty message name makes the field optional,
// since testa then leaves it out. The order number rules the checks, whereas the position in the
// list rules the layout.
CampoPrev campo(const char* rotulo, const char* c, ControlePrev tipo, const char* nome, const char* obrigatorio, int ordem,
                const QStringList& itens = {})
{
    return CampoPrev{QString::fromUtf8(rotulo),
                     QLatin1String(c),
                     tipo,
                     itens,
                     QLatin1String(nome),
                     QString::fromUtf8(obrigatorio),
                     ordem};
}

QList<TelaPrev> montaTelas()
{
    using C = ControlePrev;
    QList<TelaPrev> t;
    // The two closing flags say that the screen has a law and that it is checked after the other
    // fields. A screen with the first flag needs both LEI_NUMERO and ANOLEI among its fields,
    // because the law check reads those two edits.
    t.append({QStringLiteral("TFrmPrevBeneficio"),
              QStringLiteral("06.01"),
              QStringLiteral("ZOV - EV"),
              QStringLiteral("Lançamento da Tabela Previdência Beneficio"),
              QStringLiteral("CdsPBeneficio"),
              {campo("Tipo de Beneficio", "TIPOBENEFICIO", C::Lista, "DBComboBox1", "Tipo de Benefício", 1,
                     {QStringLiteral("01-Salário Família"), QStringLiteral("02-Salário Maternidade"),
                      QStringLiteral("03-Auxilio Funderal"), QStringLiteral("04-Auxílio Doença"),
                      QStringLiteral("36-Auxílio Natalidade"), QStringLiteral("37-Auxílio Reclusão"),
                      QStringLiteral("38-Auxílio Creche"), QStringLiteral("39-Auxílio Invalidez"),
                      QStringLiteral("40-Auxílio Acidente"), QStringLiteral("41-Assistência Pré - Escolar")}),
               campo("Lei Número", "LEI_NUMERO", C::Lei, "DBEdit1", "Lei Número", 2),
               campo("Ano Lei", "ANOLEI", C::Texto, "DBEdit2", "Ano Lei", 3)},
              {col("Entidade", "EMPRESA"), col("Tipo Benefício", "TIPOBENEFICIO"), col("Lei Número", "LEI_NUMERO"),
               col("Ano Lei", "ANOLEI")},
              true,
              false});
    // Here both flags are on, so the law is looked up just before the field with the highest test
    // order, the rate. A field added with a higher order would move that lookup after the rate.
    t.append({QStringLiteral("TFrmPrevContribuicao"),
              QStringLiteral("06.02"),
              QStringLiteral("ZOV - EV - [ PREVIDENCIA_CONTRIBUICAO.XML ]"),
              QStringLiteral("Lançamento de Aliquota de Contribuição"),
              QStringLiteral("CdsPContribuicao"),
              {campo("Tipo de Contribuição", "TIPOCONTRIBUICAO", C::Lista, "DBComboBox1", "Tipo de Contribuição", 1,
                     {QStringLiteral("1-Patronal"), QStringLiteral("2-Servidor"), QStringLiteral("3-Inativo"),
                      QStringLiteral("4-Pensionista")}),
               campo("Lei Número", "LEI_NUMERO", C::Lei, "DBEdit1", "Lei Número", 2),
               campo("Ano Lei", "ANOLEI", C::Texto, "DBEdit2", "Ano Lei", 3),
               campo("Aliquota", "ALIQUOTA", C::Texto, "DBEdit3", "Aliquota", 4)},
              {col("Entidade", "EMPRESA"), col("Tipo Contribuição", "TIPOCONTRIBUICAO"), col("Lei Número", "LEI_NUMERO"),
               col("Ano Lei", "ANOLEI"), col("Aliquota", "ALIQUOTA", QStringLiteral("0.00"))},
              true,
              true});
    // This screen and the next two have no law fields and leave the flags out, so testa skips the
    // law lookup for them.
    t.append({QStringLiteral("TFrmPrevDespesa"),
              QStringLiteral("06.03"),
              QStringLiteral("ZOV - EV"),
              QStringLiteral("Lançamento de Despesa Realizadas"),
              QStringLiteral("CdsPDespesa"),
              {campo("Tipo de Despesa", "TIPODESPESA", C::Lista, "DBComboBox1", "Tipo de Despesa", 1,
                     {QStringLiteral("01-Proventos"), QStringLiteral("02-Pensões"),
                      QStringLiteral("03-Outros Benef. Previdênciarios"), QStringLiteral("04-Despesa Administrativa"),
                      QStringLiteral("05-Despesa com Aplicações Financeiras"), QStringLiteral("06-Serviço de Calculo Atuarial"),
                      QStringLiteral("07-Consultoria e Assessoria Técnica"), QStringLiteral("08-Alocação de Sistemas"),
                      QStringLiteral("09-Contribuição de Reservas"), QStringLiteral("10-Pagto. Pessoal Vinculados ao RPPS")}),
               campo("Mês de Referência", "MES", C::Lista, "DBComboBox2", "Mês de Referência", 2, meses()),
               campo("Valor", "VALOR", C::Texto, "DBEdit1", "Valor da Despesa", 3)},
              {col("Entidade", "EMPRESA"), col("Tipo Despesa", "TIPODESPESA"), col("Mês Referência", "MES"),
               col("Valor da Despesa", "VALOR", kMoeda)}});
    t.append({QStringLiteral("TFrmPrevFolha"),
              QStringLiteral("06.04"),
              QStringLiteral("ZOV - EV"),
              QStringLiteral("Lançamento da Folha do Segurado"),
              QStringLiteral("CdsPFolha"),
              {campo("Tipo Entidade", "TIPOENTIDADE", C::Lista, "DBComboBox1", "Tipo de Entidade", 1, tiposEntidade()),
               campo("Tipo de Folha", "TIPORFOLHA", C::Lista, "DBComboBox2", "Tipo de Folha", 2,
                     {QStringLiteral("1-Servidor"), QStringLiteral("2-Inativo"), QStringLiteral("3-Pensionista")}),
               campo("Mês de Referência", "MES", C::Lista, "DBComboBox3", "Mês de Referência", 3, meses()),
               campo("Código da UG", "UGCODIGO", C::Texto, "DBEdit2", "Código da UG", 4),
               campo("Valor", "VALOR", C::Texto, "DBEdit1", "Valor da Despesa", 5)},
              {col("Entidade", "EMPRESA"), col("UG", "UGCODIGO"), col("Tipo Entidade", "TIPOENTIDADE"),
               col("Tipo Folha", "TIPORFOLHA"), col("Mês Referência", "MES"), col("Valor", "VALOR", kMoeda)}});
    // The one description with a date field; its control is bound as a date and its emptiness is
    // judged without the separators.
    t.append({QStringLiteral("TFrmPrevRecurso"),
              QStringLiteral("06.05"),
              QStringLiteral("ZOV - EV"),
              QStringLiteral("Lançamento de Origem do Recurso"),
              QStringLiteral("CdsPRecurso"),
              {campo("Tipo Entidade", "TIPOENTIDADE", C::Lista, "DBComboBox1", "Tipo de Entidade", 1, tiposEntidade()),
               campo("Tipo de Recurso", "TIPORECURSO", C::Lista, "DBComboBox2", "Tipo de Recurso", 2,
                     {QStringLiteral("1-Servidor"), QStringLiteral("2-Patronal"), QStringLiteral("3-Aplicação Financeira"),
                      QStringLiteral("4-Recebimento Compensação Financeira"),
                      QStringLiteral("5-Recebimento Multas e Juros de Mora"), QStringLiteral("6-Parcelamento de Dívida")}),
               campo("Mês de Referência", "MES", C::Lista, "DBComboBox3", "Mês de Referência", 3, meses()),
               campo("Data", "DATA", C::Data, "data", "Data", 4),
               campo("Valor", "VALOR", C::Texto, "DBEdit1", "Valor da Despesa", 5),
               campo("Código da UG", "UGCODIGO", C::Texto, "DBEdit2", "Código da UG", 6)},
              {col("Empresa", "EMPRESA"), col("UG", "UGCODIGO"), col("Tipo Entidade", "TIPOENTIDADE"),
               col("Tipo Recurso", "TIPORECURSO"), col("Data", "DATA"), col("Mês Referência", "MES"),
               col("Valor", "VALOR", kMoeda)}});
    return t;
}

} // namespace

const QList<TelaPrev>& TelasPrev()
{
    // Built on the first call and never changed afterwards, so pointers and references into the
    // list stay valid until the program ends.
    static const QList<TelaPrev> t = montaTelas();
    return t;
}

// The class name is compared exactly, case included, and an unknown one gives null, which a caller
// with a name from elsewhere must test for.
const TelaPrev* TelaPrevPorClasse(const QString& classe)
{
    for (const TelaPrev& t : TelasPrev())
        if (t.classe == classe)
            return &t;
    return nullptr;
}

// Typed values and register are compared as whole numbers, so "12" finds a law kept as "00012". An
// empty or non-numeric number or year gives false before the database is read.
bool LeiCadastrada(TFDConnection& conn, const QString& numero, const QString& ano)
{
    bool okN = false;
    bool okA = false;
    const qlonglong n = numero.trimmed().toLongLong(&okN);
    const qlonglong a = ano.trimmed().toLongLong(&okA);
    if (!okN || !okA)
        return false;
    // The register keeps number and year as text, often zero-filled ("00012"); they are
    // compared as numbers here, so that a text that is not a number never breaks the query.
    TFDQuery q(&conn);
    // The query has no entity filter: a law registered under another entity counts as found too.
    q.setSQL(QStringLiteral("SELECT LEI_NUMERO, LEI_ANO FROM ZOVEV_LEI"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        bool o1 = false;
        bool o2 = false;
        const qlonglong ln = q.value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty().trimmed().toLongLong(&o1);
        const qlonglong la = q.value(QStringLiteral("LEI_ANO")).toStringOrEmpty().trimmed().toLongLong(&o2);
        // Number and year must match in the same row; a row where either text is not a number is
        // passed over.
        if (o1 && o2 && ln == n && la == a)
            return true;
    }
    return false;
}

TFrmPrev::TFrmPrev(const TelaPrev& tela, TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent), m_tela(tela)
{
    setObjectName(tela.classe);
    setWindowTitle(tela.legenda);
    setTitulo(tela.titulo);
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns(tela.colunas);

    // The entity row is common to these screens and is not part of the description, so it is built
    // first, ahead of the described fields, and testa checks it separately.
    auto* form = new QFormLayout(painelRegistro());
    QPushButton* loc = nullptr;
    // The helper hands back the edit and its search button through the two pointers, which are
    // used from here on.
    QWidget* linha = LinhaEntidade(painelRegistro(), &m_empresa, &loc);
    m_empresa->setObjectName(QStringLiteral("DBEdit4"));
    loc->setObjectName(QStringLiteral("locempresa"));
    form->addRow(QStringLiteral("Entidade"), linha);
    m_vinculo->texto(m_empresa, QStringLiteral("EMPRESA"));
    registraControle(m_empresa);
    adicionaEntidade(m_empresa, loc, true);
    for (const CampoPrev& c : tela.campos) {
        QWidget* w = nullptr;
        // Stays null unless the field needs more than its control in the row; the form then takes
        // the control itself.
        QWidget* linhaCampo = nullptr;
        switch (c.tipo) {
        case ControlePrev::Texto:
        case ControlePrev::Lei: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->texto(ed, c.campo);
            if (c.campo == QLatin1String("ANOLEI"))
                ed->setInputMask(QStringLiteral("9999;_")); // four digits required
            w = ed;
            // A law field shares its row with a search button. The edit moves into the row widget,
            // but w still points to the edit, so the object name and the keyboard handling go to
            // it and not to the container.
            if (c.tipo == ControlePrev::Lei) {
                linhaCampo = new QWidget(painelRegistro());
                auto* h = new QHBoxLayout(linhaCampo);
                h->setContentsMargins(0, 0, 0, 0);
                ed->setParent(linhaCampo);
                auto* b = new QPushButton(QStringLiteral("..."), linhaCampo);
                b->setObjectName(QStringLiteral("LocLEI"));
                // In a dialog an auto-default button would answer Enter, the key that moves the
                // focus between fields here.
                b->setAutoDefault(false);
                connect(b, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaLei(); }); });
                h->addWidget(ed);
                h->addWidget(b);
            }
            break;
        }
        case ControlePrev::Data: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->data(ed, c.campo);
            w = ed;
            break;
        }
        case ControlePrev::Lista: {
            auto* cb = new QComboBox(painelRegistro());
            // The same list goes in for both list arguments, as the description holds no separate
            // codes for its items.
            m_vinculo->lista(cb, c.campo, c.itens, c.itens);
            w = cb;
            break;
        }
        }
        w->setObjectName(c.nome);
        registraControle(w);
        form->addRow(c.rotulo, linhaCampo ? linhaCampo : w);
    }
    // Hooks the screen's own checks into the base frame, which knows nothing of the described
    // fields' test order or of the law.
    validacoes = [this] { return testa(); };
}

QWidget* TFrmPrev::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// Stops at the first failure, so the user sees one message at a time with the focus on the field
// at fault. The order is entity, then the described fields by test order, with the law lookup
// where the flags put it.
bool TFrmPrev::testa()
{
    // Tells whether a control is empty. A combo counts as empty with nothing selected or with a
    // blank item, such as the last one of the entity types; a control that is neither combo nor
    // line edit never does.
    auto falta = [](QWidget* w) {
        if (auto* cb = qobject_cast<QComboBox*>(w))
            return cb->currentIndex() < 0 || cb->currentText().trimmed().isEmpty();
        auto* ed = qobject_cast<QLineEdit*>(w);
        if (!ed)
            return false;
        QString t = ed->text();
        // An untouched date reads as "//" and becomes empty once the slashes go, so it is missing.
        // A half-typed "12//" leaves "12" and passes this test, which looks for presence and not
        // for a valid date.
        if (!ed->inputMask().isEmpty() && ed->inputMask().startsWith(QLatin1String("99/99")))
            t.remove(QLatin1Char('/')); // a date edit with no date shows only its separators
        // blanks and control characters do not count
        return std::all_of(t.cbegin(), t.cend(),
                           [](QChar ch) { return ch.isSpace() || ch.category() == QChar::Other_Control; });
    };
    // Returns false in every case, so a check can show the message and fail in one statement. A
    // disabled control cannot take the focus and is left alone.
    auto pede = [](const QString& rotulo, QWidget* w) {
        MensagemOK(QStringLiteral("Campo ") + rotulo + QStringLiteral(" Obrigatório!!!"), MsgTipo::Aviso);
        if (w && w->isEnabled())
            w->setFocus();
        return false;
    };
    if (falta(m_empresa))
        return pede(QStringLiteral("Entidade"), m_empresa);
    // Holds pointers into the screen's field list, which is not altered while they are in use.
    // Sorting these leaves the layout order of the list untouched.
    QList<const CampoPrev*> ordem;
    for (const CampoPrev& c : m_tela.campos)
        if (!c.obrigatorio.isEmpty())
            ordem.append(&c);
    // The sort does not keep the order of equal elements, so two fields of one screen should not
    // share a test order.
    std::sort(ordem.begin(), ordem.end(),
              [](const CampoPrev* a, const CampoPrev* b) { return a->ordemTeste < b->ordemTeste; });
    // Both edits are used without a null test, which holds because this runs only for screens
    // flagged as having a law. On failure the focus goes to the number, even if the year is the
    // wrong part.
    auto leiConfere = [this] {
        auto* numero = qobject_cast<QLineEdit*>(controle(QStringLiteral("LEI_NUMERO")));
        auto* ano = qobject_cast<QLineEdit*>(controle(QStringLiteral("ANOLEI")));
        if (LeiCadastrada(*conexao(), numero->text(), ano->text()))
            return true;
        MensagemOK(QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"), MsgTipo::Erro);
        numero->setFocus();
        return false;
    };
    // With the contributions the order is type, number, year, rate. On reaching the rate, number
    // and year are known to be filled, so the lookup runs then, and a missing rate is reported
    // only after the law has been found.
    for (const CampoPrev* c : ordem) {
        // the contributions check the law before the rate, the benefits after the law year
        if (m_tela.temLei && m_tela.leiAntesDe && c == ordem.last() && !leiConfere())
            return false;
        if (falta(controle(c->campo)))
            return pede(c->obrigatorio, controle(c->campo));
    }
    // For the benefits the lookup waits until the loop has ended, when the number and year are
    // known to be filled.
    if (m_tela.temLei && !m_tela.leiAntesDe && !leiConfere())
        return false;
    return true;
}

void TFrmPrev::pesquisaLei()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA,lei_ano, LEI_NUMERO");
    // The search is reached through a replaceable function, and its result is empty when no row
    // was chosen; the fields then keep their values.
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        TClientDataSet& cds = *dataSet();
        exigeEdicao();
        // The text is copied with its leading zeros, "00012" staying as it is; the later lookup
        // still finds it because it compares numbers. The register's LEI_ANO goes into ANOLEI.
        cds.setValue(QStringLiteral("LEI_NUMERO"), linha->value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty().trimmed());
        cds.setValue(QStringLiteral("ANOLEI"), linha->value(QStringLiteral("LEI_ANO")).toStringOrEmpty().trimmed());
        // The values went straight into the dataset, so the bound controls have to be told to read
        // them again.
        m_vinculo->atualiza();
    }
    // The focus returns to the law number whether or not a row was chosen.
    if (QWidget* w = controle(QStringLiteral("LEI_NUMERO")); w && w->isEnabled())
        w->setFocus();
}

void TFrmPrev::showEvent(QShowEvent* e)
{
    // The base goes first, so that the controls are refreshed from the state it leaves the dataset
    // in.
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// Registers a factory under each class name; no window is created here. The data module is read
// when a screen is opened, so it must exist by then but not yet at registration.
void RegistraTelasPrev()
{
    for (const TelaPrev& t : TelasPrev()) {
        const QString classe = t.classe;
        ui::RegistraTelaManual(classe, [classe](QWidget* dono) -> QWidget* {
            // Dereferenced without a test because the name was taken from the same unchanging list
            // that is searched here.
            const TelaPrev& tela = *TelaPrevPorClasse(classe);
            return new TFrmPrev(tela, DM->Cadeias().cds(tela.cds), DM->Conexao, dono);
        });
    }
}

} // namespace orvek::entry
