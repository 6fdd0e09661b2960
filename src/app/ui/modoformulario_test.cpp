/*
 * Builds a data-entry screen with criaTela, runs BloqueiaCampos or LiberaCampos on it and compares
 * a named control with what the mode should leave behind. The parameterised test takes its rows
 * from kCasos; a row gives the routine, the control and the expected enabled state, background and
 * text. Before the call the control gets a contrasting enabled state and a red background, so a
 * routine that does nothing where it should act is caught. Separate tests cover composite
 * controls, a field that has the focus, the painting done by TEvXPStyle and optional screen
 * captures.
 */
#include "app/ui/modoformulario.h"

#include "components/ui/edateed.h"
#include "components/ui/edbdate.h"
#include "components/ui/edbnum.h"
#include "components/ui/efoccol.h"
#include "components/ui/eveditbutton.h"
#include "components/ui/evfieldlink.h"
#include "components/ui/expstyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <memory>
#include <optional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_modoformulario {

using namespace orvek::app;

namespace {

// A zero tag leaves the "tag" property unset and a null campo leaves the control unbound.
// kPropriedadeCampo is what the modes read to tell a bound control from a plain one; without it a
// line edit is emptied.
void marca(QWidget* w, const char* nome, int tag = 0, const char* campo = nullptr)
{
    w->setObjectName(QString::fromLatin1(nome));
    if (tag)
        w->setProperty("tag", tag);
    if (campo)
        w->setProperty(kPropriedadeCampo, QString::fromLatin1(campo));
}

QTableView* grade(QWidget* pai, const char* nome, int tag)
{
    auto* g = new QTableView(pai);
    // The view does not take ownership of a model passed to setModel(), so the model is made a
    // child of the view. The items set below belong to the model.
    auto* m = new QStandardItemModel(3, 2, g);
    m->setHorizontalHeaderLabels({QStringLiteral("Entidade"), QStringLiteral("Nome da Entidade")});
    const char* nomes[] = {"Prefeitura Municipal", "Câmara Municipal", "Fundo de Previdência"};
    for (int r = 0; r < 3; ++r) {
        m->setItem(r, 0, new QStandardItem(QString::number(r + 1)));
        m->setItem(r, 1, new QStandardItem(QString::fromUtf8(nomes[r])));
    }
    g->setModel(m);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    g->setFixedHeight(90);
    marca(g, nome, tag);
    return g;
}

// A small data-entry screen with one control of each kind the modes know, the tagged variants,
// controls inside a group box and a tab, and controls the modes must leave alone.
std::unique_ptr<QWidget> criaTela()
{
    // The widgets are created with tela, or a widget inside it, as parent, so destroying the
    // returned object destroys the whole screen. Tests find the controls again by object name.
    auto tela = std::make_unique<QWidget>();
    tela->setObjectName(QStringLiteral("FrmTeste"));
    tela->setWindowTitle(QStringLiteral("Cadastro de Conselheiros"));
    auto* l = new QVBoxLayout(tela.get());

    auto* botoes = new QHBoxLayout;
    // The first entry names std::tuple to fix the element type and the others convert to it. The
    // mixed-case BtnOk and btnCancel exercise the case-blind name match. Tag 2 reverses a button:
    // BtnConfirma works while editing and btnCancel while viewing. Tag 99 has no effect on
    // BtnFechar.
    for (auto [nome, texto, tag] : {std::tuple{"BtnIncluir", "Incluir", 0},
                                    {"BtnAlterar", "Alterar", 0},
                                    {"BtnConfirma", "Confirmar", 2},
                                    {"BtnOk", "OK", 0},
                                    {"btnCancel", "Cancelar", 2},
                                    {"BtnFechar", "Fechar", 99}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), tela.get());
        marca(b, nome, tag);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    l->addLayout(botoes);

    auto* f = new QFormLayout;
    auto* edDados = new QLineEdit(QStringLiteral("MARIA DA SILVA"), tela.get());
    marca(edDados, "edDados", 0, "NOME");
    f->addRow(QStringLiteral("Nome:"), edDados);
    auto* edDados99 = new QLineEdit(QStringLiteral("000123"), tela.get());
    marca(edDados99, "edDados99", 99, "CODIGO");
    f->addRow(QStringLiteral("Código:"), edDados99);
    // No field name, so both modes empty this edit. The tagged one below keeps its text in edit
    // mode, which returns before touching it, yet view mode still clears it.
    auto* edPlano = new QLineEdit(QStringLiteral("silva"), tela.get());
    marca(edPlano, "edPlano");
    auto* edPlano99 = new QLineEdit(QStringLiteral("busca"), tela.get());
    marca(edPlano99, "edPlano99", 99);
    auto* sbLocaliza = new QToolButton(tela.get());
    sbLocaliza->setText(QStringLiteral("..."));
    marca(sbLocaliza, "sbLocaliza");
    // A push button captioned "..." or "Ver" is treated like the tool button above. The caption
    // decides once the name is neither BTNOK nor BTNCANCEL, so the object name of the next button
    // plays no part.
    auto* locCodigo = new QPushButton(QStringLiteral("..."), tela.get());
    marca(locCodigo, "LocCodigo");
    auto* verAnexo = new QPushButton(QStringLiteral("Ver"), tela.get());
    marca(verAnexo, "SpeedButton1");
    auto* linha = new QHBoxLayout;
    linha->addWidget(edPlano);
    linha->addWidget(edPlano99);
    linha->addWidget(sbLocaliza);
    linha->addWidget(locCodigo);
    linha->addWidget(verAnexo);
    f->addRow(QStringLiteral("Pesquisa:"), linha);
    auto* edMascara = new QLineEdit(tela.get());
    // The input mask makes tipoDe() choose Mascara for an unbound edit, a kind that ignores Tag
    // 99, so edit mode opens and empties it. The mask is set before the text so that the digits
    // fall into place as 123.456.789-09.
    edMascara->setInputMask(QStringLiteral("999.999.999-99;_"));
    edMascara->setText(QStringLiteral("12345678909"));
    marca(edMascara, "edMascara", 99);
    f->addRow(QStringLiteral("CPF:"), edMascara);

    auto* datas = new QHBoxLayout;
    auto* dtPosse = new TEvDateEdit(tela.get());
    dtPosse->setDate(QDate(2025, 1, 1));
    marca(dtPosse, "dtPosse");
    auto* dtCadastro = new TEvDBDateEdit(tela.get());
    auto* campoCadastro = new TEvMemoryFieldLink(tela.get());
    campoCadastro->load(QDate(2024, 3, 15));
    dtCadastro->setField(campoCadastro);
    marca(dtCadastro, "dtCadastro", 99, "DATA_CADASTRO");
    // QDateEdit is also a QAbstractSpinBox, and tipoDe() tests for QDateTimeEdit first. The order
    // shows in the result: a date picker obeys Tag 99, a spin box does not.
    auto* dpSaida = new QDateEdit(QDate(2028, 12, 31), tela.get());
    marca(dpSaida, "dpSaida", 99);
    datas->addWidget(dtPosse);
    datas->addWidget(dtCadastro);
    datas->addWidget(dpSaida);
    f->addRow(QStringLiteral("Posse / cadastro / saída:"), datas);

    auto* numeros = new QHBoxLayout;
    auto* nuSessao = new TEvDBNumEdit(tela.get());
    nuSessao->setDecimals(0);
    auto* campoSessao = new TEvMemoryFieldLink(tela.get());
    campoSessao->load(12);
    nuSessao->setField(campoSessao);
    // Tag 99 has no effect on this kind: edit mode opens the number edit all the same.
    marca(nuSessao, "nuSessao", 99, "SESSAO");
    auto* spMandatos = new QSpinBox(tela.get());
    spMandatos->setValue(3);
    marca(spMandatos, "spMandatos");
    numeros->addWidget(nuSessao);
    numeros->addWidget(spMandatos);
    f->addRow(QStringLiteral("Sessão / mandatos:"), numeros);

    auto* combos = new QHBoxLayout;
    auto* cbCargo = new QComboBox(tela.get());
    cbCargo->addItems({QStringLiteral("Presidente"), QStringLiteral("Conselheiro"), QStringLiteral("Suplente")});
    cbCargo->setCurrentIndex(1);
    marca(cbCargo, "cbCargo", 0, "CARGO");
    // Unbound, so view mode drops its selection: index 1 becomes -1. Edit mode leaves the index
    // alone.
    auto* cbFiltro = new QComboBox(tela.get());
    cbFiltro->addItems({QStringLiteral("Todos"), QStringLiteral("Ativos")});
    cbFiltro->setCurrentIndex(1);
    marca(cbFiltro, "cbFiltro");
    auto* cbMunicipio = new QComboBox(tela.get());
    // Makes Qt create a line edit inside the combo box. It has no field name of its own, so
    // walking into the combo box would empty it; the combo box is handled as a whole instead.
    cbMunicipio->setEditable(true);
    cbMunicipio->addItems({QStringLiteral("Cuiabá"), QStringLiteral("Várzea Grande")});
    cbMunicipio->setCurrentIndex(0);
    marca(cbMunicipio, "cbMunicipio", 0, "MUNICIPIO");
    combos->addWidget(cbCargo);
    combos->addWidget(cbFiltro);
    combos->addWidget(cbMunicipio);
    f->addRow(QStringLiteral("Cargo / filtro / município:"), combos);
    l->addLayout(f);

    // A group box without a field is a mere container: it is not changed, and the walk goes on to
    // its children. rgTipo below has a field, so it is enabled or disabled as a whole and its
    // radio buttons follow through their parent.
    auto* grupo = new QGroupBox(QStringLiteral("Situação"), tela.get());
    marca(grupo, "grSituacao");
    auto* gl = new QHBoxLayout(grupo);
    auto* ckAtivo = new QCheckBox(QStringLiteral("Ativo"), grupo);
    ckAtivo->setChecked(true);
    marca(ckAtivo, "ckAtivo", 0, "ATIVO");
    auto* rgTipo = new QGroupBox(QStringLiteral("Tipo"), grupo);
    marca(rgTipo, "rgTipo", 0, "TIPO");
    auto* rl = new QHBoxLayout(rgTipo);
    auto* rbTitular = new QRadioButton(QStringLiteral("Titular"), rgTipo);
    rbTitular->setChecked(true);
    marca(rbTitular, "rbTitular");
    rl->addWidget(rbTitular);
    rl->addWidget(new QRadioButton(QStringLiteral("Suplente"), rgTipo));
    // A radio button outside a bound group is of no known kind and, being a button, counts as
    // having its own parts, so the walk neither changes it nor enters it.
    auto* rbSolto = new QRadioButton(QStringLiteral("Solto"), grupo);
    marca(rbSolto, "rbSolto");
    auto* edInterno = new QLineEdit(QStringLiteral("dentro"), grupo);
    marca(edInterno, "edInterno");
    gl->addWidget(ckAtivo);
    gl->addWidget(rgTipo);
    gl->addWidget(rbSolto);
    gl->addWidget(edInterno);
    l->addWidget(grupo);

    // Adds depth to the walk: the page ends up inside the stacked widget of the tab widget, so the
    // memos are reached by descending through both.
    auto* abas = new QTabWidget(tela.get());
    auto* pagina = new QWidget(abas);
    auto* pl = new QGridLayout(pagina);
    auto* mmObs = new QPlainTextEdit(QStringLiteral("observação"), pagina);
    marca(mmObs, "mmObs");
    auto* mmObs99 = new QPlainTextEdit(QStringLiteral("histórico"), pagina);
    marca(mmObs99, "mmObs99", 99);
    auto* mmDados = new QPlainTextEdit(QStringLiteral("ato de nomeação"), pagina);
    marca(mmDados, "mmDados", 0, "ATO");
    auto* lbLista = new QListWidget(pagina);
    lbLista->addItems({QStringLiteral("um"), QStringLiteral("dois")});
    marca(lbLista, "lbLista");
    pl->addWidget(mmObs, 0, 0);
    pl->addWidget(mmObs99, 0, 1);
    pl->addWidget(mmDados, 0, 2);
    pl->addWidget(lbLista, 0, 3);
    for (QPlainTextEdit* m : {mmObs, mmObs99, mmDados})
        m->setFixedHeight(44);
    lbLista->setFixedHeight(44);
    abas->addTab(pagina, QStringLiteral("Observações"));
    l->addWidget(abas);

    auto* grades = new QGridLayout;
    // Untagged, the grid is usable in view mode; Tag 2 turns that round, 55 swaps the colours, and
    // 77 makes edit mode return early while view mode still treats it as a list.
    grades->addWidget(grade(tela.get(), "gdLista", 0), 0, 0);
    grades->addWidget(grade(tela.get(), "gdDetalhe", 2), 0, 1);
    grades->addWidget(grade(tela.get(), "gdCor", 55), 1, 0);
    grades->addWidget(grade(tela.get(), "gdFixa", 77), 1, 1);
    l->addLayout(grades);

    // a pop-up of the screen is a window of its own
    auto* popup = new QDialog(tela.get());
    // Its parent is a QDialog, which is a window even as a child of tela. The walk skips windows,
    // so this edit keeps its text and state.
    auto* edPopup = new QLineEdit(QStringLiteral("popup"), popup);
    marca(edPopup, "edPopup");
    return tela;
}

enum class Rotina { Bloqueia, Libera };

// What a control looks like after the routine: enabled or not, its background (Nenhuma: not
// painted), and whether its text stays (else it is emptied; a combo box: no item selected).
struct Caso
{
    // Becomes the suffix of the test's name, so it must be unique and use letters, digits or
    // underscores.
    const char* nome;
    Rotina rotina;
    const char* controle;
    bool habilitado;
    enum Cor { Nenhuma, Cinza, Creme, Janela, Botao } cor;
    bool mantemTexto;
    // When true, habilitado is not compared; the test expects the starting state instead.
    bool intocado = false; // enabled state not touched either
};

const QColor kMarca(255, 0, 0); // a background no mode paints

// Read when the test runs: the platform colours need the application.
QColor corDe(Caso::Cor c)
{
    switch (c) {
    case Caso::Cinza:
        return TEvXPStyle::bgr(0xE8E8E8);
    case Caso::Creme:
        return TEvXPStyle::bgr(0xE6EFEF);
    case Caso::Janela:
        return CorJanela();
    case Caso::Botao:
        return CorBotao();
    case Caso::Nenhuma:
        break;
    }
    // Reached for Nenhuma: "not painted" means the red put there before the call is still present.
    return kMarca;
}

QString textoDe(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    // Index and text together, such as "1Conselheiro", so a change in either one shows.
    if (auto* c = qobject_cast<QComboBox*>(w))
        return QString::number(c->currentIndex()) + c->currentText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        return s->text();
    return {};
}

class ModoFormulario : public ::testing::TestWithParam<Caso>
{};

TEST_P(ModoFormulario, DeixaCadaControleComoOModoPede)
{
    const Caso& c = GetParam();
    auto tela = criaTela();
    auto* w = tela->findChild<QWidget*>(QString::fromLatin1(c.controle));
    ASSERT_NE(w, nullptr) << c.controle;
    // start from the state the routine must change (or keep, when it leaves the control alone)
    const bool inicial = c.intocado ? c.rotina == Rotina::Libera ? false : true : !c.habilitado;
    // Starts from the opposite of the expected state: LiberaEditLigado expects true and starts at
    // false. For an untouched control the start is true before Bloqueia and false before Libera,
    // so a routine that closed or opened it by mistake would be noticed.
    w->setEnabled(inicial);
    QPalette p = w->palette();
    for (const auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, kMarca);
    // All three colour groups are red at this point, so a group the routine forgets to paint is
    // found below.
    w->setPalette(p);
    const QString texto = textoDe(w);

    if (c.rotina == Rotina::Bloqueia)
        BloqueiaCampos(tela.get());
    else
        LiberaCampos(tela.get());

    EXPECT_EQ(w->isEnabled(), c.intocado ? inicial : c.habilitado);
    const QColor esperada = corDe(c.cor);
    for (const auto g : {QPalette::Active, QPalette::Inactive})
        EXPECT_EQ(w->palette().color(g, QPalette::Base).name(), esperada.name()) << "grupo " << int(g);
    // a field in the window's colour that the screen closes is drawn closed
    const QColor desabilitada = c.cor == Caso::Janela ? corDe(Caso::Cinza) : esperada;
    EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Base).name(), desabilitada.name());
    // An emptied masked edit still returns its fixed characters, here "..-", so dots, hyphens and
    // underscores are removed before the comparison with an empty string. An emptied combo box is
    // judged by its index, -1.
    if (c.mantemTexto)
        EXPECT_EQ(textoDe(w), texto);
    else if (auto* cb = qobject_cast<QComboBox*>(w))
        EXPECT_EQ(cb->currentIndex(), -1);
    else
        EXPECT_EQ(textoDe(w).remove(QRegularExpression(QStringLiteral("[.\\-_]"))), QString());
}

constexpr auto kCinza = Caso::Cinza;
constexpr auto kCreme = Caso::Creme;
constexpr auto kJanela = Caso::Janela;
constexpr auto kBotao = Caso::Botao;
constexpr auto kSemCor = Caso::Nenhuma;

// Two rows traced through aplica(). Bloqueia on gdCor: Tag 55 is not 2, so (false != true) enables
// the grid, and its usable colour CorGrade() is swapped for CorBotao(), hence true and kBotao.
// Bloqueia on btnCancel: Tag 2 gives (true == true), so the button is enabled in view mode. A row
// with intocado set expects kSemCor, because the control is not painted either.
const Caso kCasos[] = {
    // bound fields: closed and grey, opened in the window colour, never emptied; Tag 99 stays closed
    {"BloqueiaEditLigado", Rotina::Bloqueia, "edDados", false, kCinza, true},
    {"LiberaEditLigado", Rotina::Libera, "edDados", true, kJanela, true},
    {"BloqueiaEditLigado99", Rotina::Bloqueia, "edDados99", false, kCinza, true},
    {"LiberaEditLigado99", Rotina::Libera, "edDados99", false, kSemCor, true, true},
    {"BloqueiaComboLigado", Rotina::Bloqueia, "cbCargo", false, kCinza, true},
    {"LiberaComboLigado", Rotina::Libera, "cbCargo", true, kJanela, true},
    {"BloqueiaComboEditavelMantemTexto", Rotina::Bloqueia, "cbMunicipio", false, kCinza, true},
    {"BloqueiaMemoLigado", Rotina::Bloqueia, "mmDados", false, kCinza, true},
    {"LiberaMemoLigado", Rotina::Libera, "mmDados", true, kJanela, true},
    {"BloqueiaGrupoLigadoSemCor", Rotina::Bloqueia, "rgTipo", false, kSemCor, true},
    {"LiberaGrupoLigadoSemCor", Rotina::Libera, "rgTipo", true, kSemCor, true},
    {"BloqueiaMarcacao", Rotina::Bloqueia, "ckAtivo", false, kSemCor, true},
    {"LiberaMarcacao", Rotina::Libera, "ckAtivo", true, kSemCor, true},
    // date and number controls; the components' date edits and the picker honour Tag 99, the
    // number edit and the spin box do not
    {"BloqueiaDataEv", Rotina::Bloqueia, "dtPosse", false, kCinza, true},
    {"LiberaDataEv", Rotina::Libera, "dtPosse", true, kJanela, true},
    {"BloqueiaDataEvLigada99", Rotina::Bloqueia, "dtCadastro", false, kCinza, true},
    {"LiberaDataEvLigada99", Rotina::Libera, "dtCadastro", false, kSemCor, true, true},
    {"BloqueiaSeletorData99", Rotina::Bloqueia, "dpSaida", false, kCinza, true},
    {"LiberaSeletorData99", Rotina::Libera, "dpSaida", false, kSemCor, true, true},
    {"BloqueiaNumeroEv99", Rotina::Bloqueia, "nuSessao", false, kCinza, true},
    {"LiberaNumeroEv99", Rotina::Libera, "nuSessao", true, kJanela, true},
    {"BloqueiaSpinMantemValor", Rotina::Bloqueia, "spMandatos", false, kCinza, true},
    {"LiberaSpin", Rotina::Libera, "spMandatos", true, kJanela, true},
    // unbound controls are emptied; Tag 99 keeps a plain edit closed in edit mode only
    {"BloqueiaEditPlano", Rotina::Bloqueia, "edPlano", false, kCinza, false},
    {"LiberaEditPlano", Rotina::Libera, "edPlano", true, kJanela, false},
    {"BloqueiaEditPlano99", Rotina::Bloqueia, "edPlano99", false, kCinza, false},
    {"LiberaEditPlano99", Rotina::Libera, "edPlano99", false, kSemCor, true, true},
    {"BloqueiaEditDentroDoGrupo", Rotina::Bloqueia, "edInterno", false, kCinza, false},
    {"BloqueiaMascara99", Rotina::Bloqueia, "edMascara", false, kCinza, false},
    {"LiberaMascara99", Rotina::Libera, "edMascara", true, kJanela, false},
    {"BloqueiaMemoPlano", Rotina::Bloqueia, "mmObs", false, kCinza, false},
    {"LiberaMemoPlano", Rotina::Libera, "mmObs", true, kJanela, false},
    {"BloqueiaMemoPlano99", Rotina::Bloqueia, "mmObs99", true, kSemCor, true, true},
    {"LiberaMemoPlano99", Rotina::Libera, "mmObs99", false, kSemCor, true, true},
    {"BloqueiaComboPlanoSemItem", Rotina::Bloqueia, "cbFiltro", false, kCinza, false},
    {"LiberaComboPlanoMantemItem", Rotina::Libera, "cbFiltro", true, kJanela, true},
    {"BloqueiaBotaoRapido", Rotina::Bloqueia, "sbLocaliza", false, kSemCor, true},
    {"LiberaBotaoRapido", Rotina::Libera, "sbLocaliza", true, kSemCor, true},
    // a lookup push button beside a field, and the view button beside an attachment, work
    // with the field, while the record is typed
    {"BloqueiaBotaoDePesquisa", Rotina::Bloqueia, "LocCodigo", false, kSemCor, true},
    {"LiberaBotaoDePesquisa", Rotina::Libera, "LocCodigo", true, kSemCor, true},
    {"BloqueiaBotaoVer", Rotina::Bloqueia, "SpeedButton1", false, kSemCor, true},
    {"LiberaBotaoVer", Rotina::Libera, "SpeedButton1", true, kSemCor, true},
    // grids: the list works in view mode, the detail (Tag 2) in edit mode; 55 swaps the colours
    {"BloqueiaGradeLista", Rotina::Bloqueia, "gdLista", true, kCreme, true},
    {"LiberaGradeLista", Rotina::Libera, "gdLista", false, kBotao, true},
    {"BloqueiaGradeDetalhe", Rotina::Bloqueia, "gdDetalhe", false, kBotao, true},
    {"LiberaGradeDetalhe", Rotina::Libera, "gdDetalhe", true, kCreme, true},
    {"BloqueiaGradeCorTrocada", Rotina::Bloqueia, "gdCor", true, kBotao, true},
    {"LiberaGradeCorTrocada", Rotina::Libera, "gdCor", false, kCreme, true},
    {"BloqueiaGradeFixa", Rotina::Bloqueia, "gdFixa", true, kCreme, true},
    {"LiberaGradeFixaIntocada", Rotina::Libera, "gdFixa", false, kSemCor, true, true},
    // buttons: BTNOK and BTNCANCEL (any case) work in edit mode, the others in view mode;
    // Tag 2 reverses both; Tag 99 counts for nothing here
    {"BloqueiaBotao", Rotina::Bloqueia, "BtnIncluir", true, kSemCor, true},
    {"LiberaBotao", Rotina::Libera, "BtnIncluir", false, kSemCor, true},
    {"BloqueiaBotaoTag2", Rotina::Bloqueia, "BtnConfirma", false, kSemCor, true},
    {"LiberaBotaoTag2", Rotina::Libera, "BtnConfirma", true, kSemCor, true},
    {"BloqueiaBotao99", Rotina::Bloqueia, "BtnFechar", true, kSemCor, true},
    {"LiberaBotao99", Rotina::Libera, "BtnFechar", false, kSemCor, true},
    {"BloqueiaBtnOk", Rotina::Bloqueia, "BtnOk", false, kSemCor, true},
    {"LiberaBtnOk", Rotina::Libera, "BtnOk", true, kSemCor, true},
    {"BloqueiaBtnCancelTag2", Rotina::Bloqueia, "btnCancel", true, kSemCor, true},
    {"LiberaBtnCancelTag2", Rotina::Libera, "btnCancel", false, kSemCor, true},
    // controls no mode knows, and the controls of another window
    {"BloqueiaRadioSolto", Rotina::Bloqueia, "rbSolto", true, kSemCor, true, true},
    {"LiberaRadioSolto", Rotina::Libera, "rbSolto", false, kSemCor, true, true},
    {"BloqueiaLista", Rotina::Bloqueia, "lbLista", true, kSemCor, true, true},
    {"BloqueiaGrupoPlano", Rotina::Bloqueia, "grSituacao", true, kSemCor, true, true},
    {"BloqueiaPopup", Rotina::Bloqueia, "edPopup", true, kSemCor, true, true},
    {"LiberaPopup", Rotina::Libera, "edPopup", false, kSemCor, true, true},
};

// One test per row; the lambda turns the row's nome into the test name, so a failure or a filter
// refers to the row directly.
INSTANTIATE_TEST_SUITE_P(Casos, ModoFormulario, ::testing::ValuesIn(kCasos),
                         [](const auto& p) { return std::string(p.param.nome); });

// The inner line edit of a spin box or an editable combo box, and the button of a date edit,
// are parts of their control, not fields of the screen.
TEST(ModoFormularioPartes, PartesDosControlesNaoSaoCampos)
{
    auto tela = criaTela();
    auto* sp = tela->findChild<QSpinBox*>(QStringLiteral("spMandatos"));
    auto* cb = tela->findChild<QComboBox*>(QStringLiteral("cbMunicipio"));
    auto* dt = tela->findChild<TEvDateEdit*>(QStringLiteral("dtPosse"));
    BloqueiaCampos(tela.get());
    LiberaCampos(tela.get());
    // The inner line edit is unbound; had the walk entered the spin box, it would be emptied as a
    // plain edit.
    EXPECT_EQ(sp->findChild<QLineEdit*>()->text(), QStringLiteral("3"));
    EXPECT_EQ(cb->currentText(), QStringLiteral("Cuiabá"));
    // The inner edit takes the colour from the combo box through palette inheritance; the modes do
    // not paint it.
    EXPECT_EQ(cb->lineEdit()->palette().color(QPalette::Base), CorJanela());
    ASSERT_NE(dt->button(), nullptr);
    EXPECT_TRUE(dt->button()->isEnabled());
    // Unbound, but date edits keep their value in both modes, unlike plain edits.
    EXPECT_EQ(dt->Date(), QDate(2025, 1, 1));
}

// Closing the field being typed in moves the focus away, and the focus colour then hands the
// field its old palette back: the grey must survive that.
TEST(ModoFormularioPartes, CampoComFocoFicaCinza)
{
    TEvFocusColor foco;
    foco.setColor(QColor(255, 255, 192));
    auto tela = criaTela();
    tela->show();
    QApplication::setActiveWindow(tela.get());
    // A widget receives the keyboard focus in an active window, so the loop below cannot work
    // without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(tela.get()));
    for (const char* nome : {"edDados", "dtPosse", "nuSessao"}) {
        SCOPED_TRACE(nome);
        // The previous round left the fields closed, and a disabled widget cannot take the focus.
        LiberaCampos(tela.get());
        auto* w = tela->findChild<QWidget*>(QString::fromLatin1(nome));
        w->setFocus();
        QApplication::processEvents();
        // Without the highlight in place there would be no old palette to hand back, and the last
        // check would prove nothing.
        ASSERT_EQ(foco.highlighted(), w);
        BloqueiaCampos(tela.get());
        QApplication::processEvents();
        EXPECT_FALSE(w->isEnabled());
        EXPECT_NE(foco.highlighted(), w);
        // Depends on define() disabling the control before it paints. Painted first, the grey
        // would be replaced by the palette restored as the focus leaves.
        EXPECT_EQ(w->palette().color(QPalette::Disabled, QPalette::Base), TEvXPStyle::bgr(0xE8E8E8));
    }
}

// The program's look paints a closed field in the view colour.
TEST(ModoFormularioPartes, AparenciaPintaOCinzaDoCampoFechado)
{
    auto tela = criaTela();
    auto* estilo = new TEvXPStyle;
    estilo->setSkipTag(99);
    // A widget does not own the style given to setStyle(), so the screen is made its owner.
    estilo->setParent(tela.get());
    for (const char* nome : {"edDados", "dtPosse", "nuSessao", "cbCargo"}) {
        SCOPED_TRACE(nome);
        auto* w = tela->findChild<QWidget*>(QString::fromLatin1(nome));
        w->setStyle(estilo);
        w->resize(140, 22);
        BloqueiaCampos(tela.get());
        const QImage img = w->grab().toImage();
        // For an image 140 pixels wide the sample point is (140 / 2 + 10, 3) = (80, 3), right of
        // the centre and close to the top edge.
        EXPECT_EQ(QColor(img.pixel(img.width() / 2 + 10, 3)).name(), QStringLiteral("#e8e8e8"));
    }
}

QString pastaCapturas()
{
    return qEnvironmentVariable("ORVEK_CAPTURA_DIR");
}

// Pictures of the screen in both modes, for a look under a real X server:
//   ORVEK_CAPTURA_DIR=/tmp/modos QT_QPA_PLATFORM=xcb xvfb-run -a <tests> --gtest_filter='Captura*'
TEST(CapturaModoFormulario, AsDuasTelas)
{
    // The variable being unset or empty skips the test before the style is installed or a window
    // is shown.
    if (pastaCapturas().isEmpty())
        GTEST_SKIP() << "ORVEK_CAPTURA_DIR não definido";
    TEvXPStyle::install(99);
    auto tela = criaTela();
    tela->resize(720, 640);
    tela->show();
    QApplication::setActiveWindow(tela.get());
    QTest::qWait(300); // a bare X server has no window manager to activate the window
    // Both modes run on the same screen, view mode first. The edit picture therefore shows
    // cbFiltro without a selection, since edit mode does not restore the item that view mode
    // dropped.
    for (auto [rotina, nome] : {std::pair{&BloqueiaCampos, "visualizacao"}, {&LiberaCampos, "edicao"}}) {
        rotina(tela.get());
        QTest::qWait(200);
        // Writes visualizacao.png and edicao.png. save() does not create the folder and returns
        // false if it cannot write, which fails the test.
        EXPECT_TRUE(tela->grab().save(QDir(pastaCapturas()).filePath(QString::fromLatin1(nome) + u".png")));
    }
}

} // namespace

} // namespace teste_modoformulario
