/*
 * Builds two entry screens for pension debt agreements paid in instalments: one keeps the
 * agreements with their PDF, replacement agreement and annulment, the other keeps the payments
 * made against them. Both stand on a common base that supplies the key columns, the entity and law
 * editors, the key locking and the first mandatory checks. A helper object shared with the base
 * tidies law and agreement numbers when the user leaves an editor, writes them to the dataset and
 * refreshes the field binding. The constructors build the editors first and then install callbacks
 * for validation and entry into editing, which find those editors by object name. A payment passes
 * validation only if its agreement is registered, and an agreement that has payments is not
 * deleted.
 */
#include "entry/pension/ui/frmrppsparc.h"

#include "entry/pension/devido.h"
#include "entry/pension/parcelamento.h"
#include "entry/pension/ui/camposrpps.h"
#include "entry/pension/ui/fonterecursorpps.h"
#include "entry/pension/ui/frmprev.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/modoformulario.h"
#include "app/ui/frmvisualizaanexo.h"
#include "docflow/anexodigital.h"
#include "docflow/ui/anexoui.h"

#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kMoeda = QStringLiteral("###,###,##0.00");

void simples(const QString& texto)
{
    MensagemOK(texto, MsgTipo::Personalizado);
}

} // namespace

// The screen becomes the QObject parent, so Qt destroys this helper together with it, and the
// connections that use the helper as context end at the same time.
CamposParcelamento::CamposParcelamento(TFrmCadastroPrev* tela, VinculoCampos& vinculo)
    : QObject(tela), m_tela(tela), m_vinculo(vinculo)
{
}

// Writes one field on behalf of the leave handlers. An empty string is stored as a null value
// rather than as empty text.
void CamposParcelamento::grava(const QString& campo, const QString& valor)
{
    // Leaving an editor can also happen while the row is only being browsed; then the value is
    // dropped and nothing is written, but the binding is still refreshed below.
    TClientDataSet& d = *m_tela->dataSet();
    if (d.state() == DsState::Insert || d.state() == DsState::Edit)
        d.setValue(campo, valor.isEmpty() ? fb::Value() : fb::Value(valor));
    m_vinculo.atualiza();
}

// Wires a law number and its year as a pair. The field names are parameters because the agreement
// screen has two such pairs: its own law and the law of the new agreement.
void CamposParcelamento::ligaLei(QLineEdit* numero, QLineEdit* ano, const QString& campoNumero, const QString& campoAno)
{
    // The number is only reduced to its digits here; the lookup waits for the year, since a law is
    // identified by both.
    connect(numero, &QLineEdit::editingFinished, this, [this, numero, campoNumero] {
        const QString d = ApenasDigitos(numero->text());
        if (d != numero->text())
            grava(campoNumero, d);
    });
    // The outer lambda copies the pointers and field names because it outlives this call. The
    // inner one captures by reference, which holds only while protegido runs it before returning.
    connect(ano, &QLineEdit::editingFinished, this,
            [=, this] { m_tela->protegido([&] { saiAno(numero, ano, campoNumero, campoAno); }); });
}

void CamposParcelamento::saiAno(QLineEdit* numero, QLineEdit* ano, const QString& campoNumero, const QString& campoAno)
{
    // With either half blank there is nothing to look up, so a half-filled law raises no message
    // here; the mandatory checks at save time deal with it.
    if (numero->text().trimmed().isEmpty() || ano->text().trimmed().isEmpty())
        return;
    // The year is padded with zeros to four characters, so "23" becomes "0023" and not "2023". The
    // lookup uses this padded value, not the text of the editor.
    const QString a = ZerosAEsquerda(ano->text().trimmed(), 4);
    if (a != ano->text())
        grava(campoAno, a);
    // ZOVEV_LEI keeps number and year as text: compared as numbers ("00012" is 12)
    if (!LeiCadastrada(*m_tela->conexao(), numero->text(), a)) {
        // On a miss only the number is cleared and the year stays. Once the number is blank,
        // leaving the year again stops at the first test instead of repeating the message.
        simples(QStringLiteral("Nº e Ano da Lei não encontrado!"));
        grava(campoNumero, QString());
        numero->setFocus();
    }
}

void CamposParcelamento::ligaNumero(QLineEdit* ed, const QString& campo)
{
    // The same capture rule as for the law applies: copies in the stored lambda, references only
    // in the one that protegido runs at once.
    connect(ed, &QLineEdit::editingFinished, this, [=, this] { m_tela->protegido([&] { saiNumero(ed, campo); }); });
}

void CamposParcelamento::saiNumero(QLineEdit* ed, const QString& campo)
{
    // an empty number stays empty, so that the required check still sees it
    const QString n = NumeroParcelamento(ed->text());
    // Writing only on a difference keeps a mere pass through the field from touching the dataset.
    if (n != ed->text())
        grava(campo, n);
}

// Lets the user pick a law from a list and copies its number and year into the given fields. If no
// row is chosen the dataset stays as it was.
void CamposParcelamento::pesquisaLei(QLineEdit* numero, const QString& campoNumero, const QString& campoAno)
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA,lei_ano, LEI_NUMERO");
    const LinhaPesquisa linha = PesquisaCadastro()(p, m_tela);
    if (linha) {
        // Must come before the setValue calls: unlike grava, this path does not test the dataset
        // state itself.
        m_tela->exigeEdicao();
        // the rows keep the law as its digits (the screens keep only digits in the number)
        bool ok = false;
        // Parsing drops leading zeros: a stored "00012" gives 12 and is written as "12". When the
        // text is empty or not a number, ok is false and the stored value is copied unchanged.
        const qlonglong n = linha->value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty().trimmed().toLongLong(&ok);
        m_tela->dataSet()->setValue(campoNumero,
                                    ok ? fb::Value(QString::number(n)) : linha->value(QStringLiteral("LEI_NUMERO")));
        m_tela->dataSet()->setValue(campoAno, linha->value(QStringLiteral("LEI_ANO")).toStringOrEmpty().trimmed());
        m_vinculo.atualiza();
    }
    // Focus goes back to the number whether or not a law was chosen, so leaving the year editor
    // afterwards runs the usual check on the pair.
    if (numero->isEnabled())
        numero->setFocus();
}

// ---- shared by 18.17 and 18.18 ----------------------------------------------------------

TFrmRPPSParcelamentoBase::TFrmRPPSParcelamentoBase(TClientDataSet& cds, TFDConnection& conn, QWidget* parent,
                                                   const QString& nome, const QString& titulo,
                                                   const QList<DataSetColumn>& outrasColunas)
    : TFrmCadastroPrev(FamiliaCadastro::A, &cds, &conn, parent)
{
    setObjectName(nome);
    setTitulo(titulo);
    // The binding has to exist before the helper, which receives a reference to it. Both are owned
    // by the screen through their parent.
    m_vinculo = new VinculoCampos(cds, this);
    m_campos = new CamposParcelamento(this, *m_vinculo);
    // The four key columns lead the grid on both screens; each derived screen appends its own
    // through outrasColunas.
    modelo()->setColumns(QList<DataSetColumn>{{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), {}, false},
                                              {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei Nº"), {}, false},
                                              {QStringLiteral("LEI_ANO"), QStringLiteral("Ano Lei"), {}, false},
                                              {QStringLiteral("PARC_NUMERO"), QStringLiteral("Nro Parc."), {}, false}}
                         + outrasColunas);
    setDuploCliqueAltera(true);
    setOrdenaPorTitulo(true);
}

// Finds an editor by its object name, "db" plus the field name, for example "dbLEI_ANO". The
// result is null when no such editor exists, and the callers use it without a test, so a field
// name must match between the constructor and the checks.
QLineEdit* TFrmRPPSParcelamentoBase::ed(const QString& campo) const
{
    return findChild<QLineEdit*>(QStringLiteral("db") + campo);
}

// Adds the entity and the law with its search button. The law editor is returned because the
// caller can wire it only after creating the year editor, which sits at a different place on each
// screen.
QLineEdit* TFrmRPPSParcelamentoBase::entidadeELei(QFormLayout* form, QWidget* pg)
{
    EntidadeRPPS(this, *m_vinculo, form, pg, true);
    QPushButton* sbLei = nullptr;
    QLineEdit* lei = CampoComBotaoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Lei"), QStringLiteral("LEI_NUMERO"),
                                       &sbLei, QStringLiteral("sbLei"));
    connect(sbLei, &QPushButton::clicked, this, [this, lei] {
        protegido([&] { m_campos->pesquisaLei(lei, QStringLiteral("LEI_NUMERO"), QStringLiteral("LEI_ANO")); });
    });
    return lei;
}

// The key fields can be typed only while the row is new. In an existing row they stay fixed, since
// payments refer to an agreement by these same values; the search button is locked too because it
// would write to two of them.
void TFrmRPPSParcelamentoBase::travaChaves(bool novoRegistro)
{
    for (const char* c : {"EMPRESA", "LEI_NUMERO", "LEI_ANO", "PARC_NUMERO"})
        ed(QLatin1String(c))->setEnabled(novoRegistro);
    findChild<QPushButton*>(QStringLiteral("sbLei"))->setEnabled(novoRegistro);
}

// Checks in a fixed order and stops at the first blank field, so the user gets one message at a
// time. The result of PedeCampoRPPS is passed on as the outcome of the validation.
bool TFrmRPPSParcelamentoBase::testaEntidadeLei()
{
    if (EmBrancoRPPS(ed(QStringLiteral("EMPRESA"))))
        return PedeCampoRPPS(QStringLiteral("Campo Entidade Obrigatório!!!"), ed(QStringLiteral("EMPRESA")));
    if (EmBrancoRPPS(ed(QStringLiteral("LEI_NUMERO"))))
        return PedeCampoRPPS(QStringLiteral("Campo Lei Obrigatório!!!"), ed(QStringLiteral("LEI_NUMERO")));
    if (EmBrancoRPPS(ed(QStringLiteral("LEI_ANO"))))
        return PedeCampoRPPS(QStringLiteral("Campo Ano da Lei Obrigatório!!!"), ed(QStringLiteral("LEI_ANO")));
    return true;
}

// ---- 18.17 ------------------------------------------------------------------------------

TFrmRPPSParc::TFrmRPPSParc(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmRPPSParcelamentoBase(cds, conn, parent, QStringLiteral("TFrmRPPSParc"),
                               QStringLiteral("Valores Parcelados Devidos ao RPPS - [ RPPS_PARCELAMENTO.XML ]"),
                               {{QStringLiteral("PARC_DATAINICIO"), QStringLiteral("Data Início "), {}, false},
                                {QStringLiteral("PARC_DATAFIM"), QStringLiteral("Data Fim"), {}, false},
                                {QStringLiteral("PARC_TOTALDEVIDO"), QStringLiteral("Total do Parc."), kMoeda, false},
                                {QStringLiteral("NOMEARQ"), QStringLiteral("Nome do Arq PDF"), {}, false},
                                {QStringLiteral("TPARQDIGITAL"), QStringLiteral("Tipo de Arq"), {}, false}})
{
    // A replaceable step: it forwards to anexoEscolheArquivo when that is set and otherwise gives
    // an empty path, which escolheDocumento treats as a cancelled choice.
    escolheArquivo = [this] { return anexoEscolheArquivo ? anexoEscolheArquivo(this) : QString(); };
    // exec() blocks until the viewer is closed. visualizaDocumento relies on that, because its
    // temporary file is removed as soon as it returns.
    mostraAnexo = [this](const QString& caminho) {
        TfrmVisualizarAnexo v(this);
        v.URL = caminho;
        v.exec();
    };

    auto* raiz = new QVBoxLayout(painelRegistro());
    raiz->setContentsMargins(0, 0, 0, 0);
    m_paginas = new QTabWidget(painelRegistro());
    m_paginas->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(m_paginas);
    auto* pg = new QWidget;
    pg->setObjectName(QStringLiteral("pgCadastro"));
    // This page takes index 0 and the funding source page, added later, takes index 1. That index
    // is written as a literal in showEvent and aoEntrarEdicao, so a page inserted between them
    // would change which tab they hide.
    m_paginas->addTab(pg, QStringLiteral("Cadastro"));
    auto* v = new QVBoxLayout(pg);
    auto* form = new QFormLayout;
    v->addLayout(form);

    QLineEdit* lei = entidadeELei(form, pg);
    QLineEdit* numero
        = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Nro Parcelamento (formato \"99999/AAAA\" (NRO/ANO))"),
                    QStringLiteral("PARC_NUMERO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Data do Início do Período Parcelado"),
              QStringLiteral("PARC_DATAINICIO"), true);
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Data final do Período Parcelado"), QStringLiteral("PARC_DATAFIM"),
              true);
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Principal "), QStringLiteral("PARC_VALPRINCIPALDEVIDO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Quantidade de Parcelas"), QStringLiteral("PARC_QTDEPARCELAS"));
    QLineEdit* ano = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Ano Lei"), QStringLiteral("LEI_ANO"));
    {
        auto* linha = new QWidget(pg);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        // No form layout is passed here, because the editor shares one row with its two buttons
        // and is placed by hand in the horizontal layout.
        QLineEdit* nome = CampoRPPS(this, *m_vinculo, nullptr, pg, QString(), QStringLiteral("NOMEARQ"), false, linha);
        auto* sb = BotaoRPPS(QStringLiteral("sbArqDigital"), QStringLiteral("..."), linha);
        auto* vs = BotaoRPPS(QStringLiteral("vsArqDigital"), QStringLiteral("Ver"), linha);
        h->addWidget(nome);
        h->addWidget(sb);
        h->addWidget(vs);
        form->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"PARC_AAAAMM_99999.PDF\" )"), linha);
        connect(sb, &QPushButton::clicked, this, [this] { protegido([this] { escolheDocumento(); }); });
        connect(vs, &QPushButton::clicked, this, [this] { protegido([this] { visualizaDocumento(); }); });
    }
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Multas e Juros"), QStringLiteral("PARC_VALENCARGOSDEVIDO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Total do Parcelamento"), QStringLiteral("PARC_TOTALDEVIDO"));
    // Wired only now because the law and year editors are created far apart, with the file name
    // and value fields around them.
    m_campos->ligaLei(lei, ano, QStringLiteral("LEI_NUMERO"), QStringLiteral("LEI_ANO"));
    m_campos->ligaNumero(numero, QStringLiteral("PARC_NUMERO"));

    m_pnControle = PainelControleRPPS(this, *m_vinculo, pg, false);
    v->addWidget(m_pnControle);

    auto* novo = new QGroupBox(QStringLiteral("Novo Parcelamento"), pg);
    {
        auto* f = new QFormLayout(novo);
        QLineEdit* leiNova
            = CampoRPPS(this, *m_vinculo, f, novo, QStringLiteral("Lei/Ano:"), QStringLiteral("LEI_NUMERO_PARC"));
        QLineEdit* anoNovo = CampoRPPS(this, *m_vinculo, f, novo, QString(), QStringLiteral("LEI_ANO_PARC"));
        QLineEdit* numNovo = CampoRPPS(this, *m_vinculo, f, novo, QStringLiteral("Nro Parc (\"99999/AAAA\"):"),
                                       QStringLiteral("PARC_NUMERO_PARC"));
        // The law of the new agreement gets the same digit, padding and lookup treatment as the
        // row's own law, but on its own pair of fields.
        m_campos->ligaLei(leiNova, anoNovo, QStringLiteral("LEI_NUMERO_PARC"), QStringLiteral("LEI_ANO_PARC"));
        // Does not use ligaNumero: this number must also name an agreement already registered,
        // which saiNovoNumero checks.
        connect(numNovo, &QLineEdit::editingFinished, this, [this] { protegido([this] { saiNovoNumero(); }); });
    }
    v->addWidget(novo);
    auto* anul = new QGroupBox(QStringLiteral(" Anulação  - [ RPPS_PARCELAMENTO_ANULACAO.XML ]"), pg);
    {
        auto* f = new QFormLayout(anul);
        CampoRPPS(this, *m_vinculo, f, anul, QStringLiteral("Data de Anulação: "), QStringLiteral("DATAANULACAO"), true);
        CampoRPPS(this, *m_vinculo, f, anul, QStringLiteral("Valor Anulação:"), QStringLiteral("VALORANULACAO"));
        CampoRPPS(this, *m_vinculo, f, anul, QStringLiteral("Motivo: "), QStringLiteral("MOTIVOANULACAO"));
    }
    v->addWidget(anul);

    m_fonte = new FonteRecursoRPPS(this, cds, conn, *m_vinculo, true);
    // the agreement's own entity: a pension fund's row is offered the fund's complements
    m_fonte->tipoEntidade = [this] { return TipoEntidadeComplemento(*conexao(), ed(QStringLiteral("EMPRESA"))->text()); };
    m_paginas->addTab(m_fonte->pagina(), QStringLiteral("Fonte de Recurso"));

    validacoes = [this] { return testa(); };
    // Refuses the deletion while payments exist for the agreement. The key is read from the
    // dataset, not from the editors, so it is that of the current row.
    antesExcluir = [this] {
        TClientDataSet& d = *dataSet();
        if (!ParcelamentoTemPagamentos(*conexao(), d.value(QStringLiteral("DB")), d.value(QStringLiteral("EMPRESA")),
                                       d.value(QStringLiteral("LEI_NUMERO")).toStringOrEmpty(),
                                       d.value(QStringLiteral("LEI_ANO")).toStringOrEmpty(),
                                       d.value(QStringLiteral("PARC_NUMERO")).toStringOrEmpty()))
            return true;
        MensagemOK(QStringLiteral("Exclua antes os pagamentos envolvidos para excluir o principal !"), MsgTipo::Aviso);
        return false;
    };
    // Runs on entry into editing, for new and existing rows. Locking the keys comes first and does
    // not depend on whether the pension control is on.
    aoEntrarEdicao = [this](bool novoRegistro) {
        travaChaves(novoRegistro);
        m_fonte->limpaDescricoes();
        // For a new row the state left on the tab, by showEvent or by an earlier edit, decides
        // whether control is on. For an existing row the setting is read again, and the panel and
        // tab follow it.
        bool controle = m_paginas->isTabVisible(1);
        if (!novoRegistro) {
            controle = ControleRPPSLigado(*conexao());
            m_pnControle->setVisible(controle);
            m_paginas->setTabVisible(1, controle);
        }
        if (controle)
            m_fonte->passoComplemento();
    };
}

void TFrmRPPSParc::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They do not repeat the set-up or its warning.
    if (e->spontaneous())
        return;
    // Hidden before the setting is read, so the tab stays out of sight if control is off or the
    // reading fails.
    m_paginas->setTabVisible(1, false);
    protegido([this] {
        const bool controle = ControleRPPSLigado(*conexao());
        m_pnControle->setVisible(controle);
        // Leaves only the lambda: the binding is still refreshed at the end of showEvent.
        if (!controle)
            return;
        m_paginas->setTabVisible(1, true);
        if (!TemReceitaReconhecimentoManual(*conexao())) {
            simples(QStringLiteral(
                "Atenção para utilizar o Controle do RPPS, deve existir Conta de Receita Com Reconhecimento Manual !"));
            // Disables the whole tab widget, so the registration page is blocked as well as the
            // funding source page.
            m_paginas->setEnabled(false);
        }
        m_fonte->limpaDescricoes();
    });
    m_vinculo->atualiza();
}

// The entity and law checks of the base come first, then the agreement number and the two dates of
// the period. The first failure ends the validation.
bool TFrmRPPSParc::testa()
{
    if (!testaEntidadeLei())
        return false;
    // the agreement number identifies the row: an empty one is not saved as "00000/0000"
    if (EmBrancoRPPS(ed(QStringLiteral("PARC_NUMERO"))))
        return PedeCampoRPPS(QStringLiteral("Campo Número do Parcelamento Obrigatório!!!"), ed(QStringLiteral("PARC_NUMERO")));
    if (EmBrancoRPPS(ed(QStringLiteral("PARC_DATAINICIO"))))
        return PedeCampoRPPS(QStringLiteral("Campo Data do Início Obrigatório !!!"), ed(QStringLiteral("PARC_DATAINICIO")));
    if (EmBrancoRPPS(ed(QStringLiteral("PARC_DATAFIM"))))
        return PedeCampoRPPS(QStringLiteral("Campo Data Final Obrigatório !!!"), ed(QStringLiteral("PARC_DATAFIM")));
    return true;
}

void TFrmRPPSParc::saiNovoNumero()
{
    // This tests the row's own agreement number, not the new one: until the row has its number,
    // nothing is normalised or looked up.
    if (ed(QStringLiteral("PARC_NUMERO"))->text().trimmed().isEmpty())
        return;
    QLineEdit* e = ed(QStringLiteral("PARC_NUMERO_PARC"));
    const QString n = NumeroParcelamento(e->text());
    // The normalised number is written before the check, so the user sees the form that is being
    // looked up. The local copy n is used from here on, not the editor text.
    m_campos->grava(QStringLiteral("PARC_NUMERO_PARC"), n);
    const QString lei = ed(QStringLiteral("LEI_NUMERO_PARC"))->text().trimmed();
    const QString ano = ed(QStringLiteral("LEI_ANO_PARC"))->text().trimmed();
    const QString emp = ed(QStringLiteral("EMPRESA"))->text().trimmed();
    // The lookup needs all four parts of the key. A registered agreement returns early and keeps
    // the number; the two messages tell an unknown agreement from an incomplete key.
    if (!lei.isEmpty() && !ano.isEmpty() && !emp.isEmpty() && !n.isEmpty()) {
        if (ParcelamentoCadastrado(*conexao(), emp, lei, ano, n))
            return;
        simples(QStringLiteral("Parcelamento não cadastrado !\nPara informar a anulação de um parcelamento,\n"
                               "Já deve ter o novo numero de parcelamento cadastrado!"));
    } else {
        simples(QStringLiteral("Parcelamento não cadastrado !\nConfirme que todos os dados foram informados: \n"
                               "Empresa, Lei/Ano ou Nro Parc !"));
    }
    // Both failures end here: the number is cleared, so a reference that was not confirmed does
    // not stay in the row.
    m_campos->grava(QStringLiteral("PARC_NUMERO_PARC"), QString());
    e->setFocus();
}

void TFrmRPPSParc::escolheDocumento()
{
    // Edit mode is required before a file is asked for, because the steps below write to the
    // current row.
    exigeEdicao();
    const QString caminho = escolheArquivo ? escolheArquivo() : QString();
    if (caminho.isEmpty())
        return;
    // the writers send it as PARC_….PDF: a file that is not a PDF by its first bytes is refused
    // here, as every attachment is, and the row keeps what it had
    if (!TAnexoDigital::ConteudoPdf(caminho.trimmed())) {
        simples(TAnexoDigital::MensagemNaoPdf(caminho));
        return;
    }
    QLineEdit* nome = ed(QStringLiteral("NOMEARQ"));
    nome->setFocus();
    TClientDataSet& d = *dataSet();
    // a row that names its file and holds it keeps both: the user empties the name to replace it
    if (!nome->text().trimmed().isEmpty() && !d.isNull(QStringLiteral("ARQDIGITAL")))
        return;
    // The stored name is built from the law year, the start date and the law number as they stand
    // in the editors, not from the chosen file's own name. Changing those fields later does not
    // rename it here.
    const QString n
        = NomeArquivoParcelamento(ed(QStringLiteral("LEI_ANO"))->text(), ed(QStringLiteral("PARC_DATAINICIO"))->text(),
                                  ed(QStringLiteral("LEI_NUMERO"))->text());
    // Content, type and name are set together so that they describe the same file; the type comes
    // from the extension of the chosen path.
    d.loadBlobFromFile(QStringLiteral("ARQDIGITAL"), caminho, -1); // no size limit on this screen
    d.setValue(QStringLiteral("TPARQDIGITAL"), TipoPelaExtensao(caminho));
    d.setValue(QStringLiteral("NOMEARQ"), n);
    m_vinculo->atualiza();
}

void TFrmRPPSParc::visualizaDocumento()
{
    TClientDataSet& d = *dataSet();
    if (d.isNull(QStringLiteral("ARQDIGITAL"))) {
        simples(QStringLiteral("Não existe anexo para visualizar!"));
        return;
    }
    // a private temporary copy (the type is the row's text: never a path)
    QTemporaryDir dir;
    if (!dir.isValid())
        return;
    // The type read from the row becomes the extension of the temporary file, so it goes through
    // NomeArquivoSeguro before it is joined to the directory.
    const QString tipo = NomeArquivoSeguro(d.value(QStringLiteral("TPARQDIGITAL")).toStringOrEmpty().trimmed());
    const QString caminho = dir.filePath(QStringLiteral("ZEVA_ZOVEV_ARQLICDIGITAL_TEMP.") + tipo);
    try {
        d.saveBlobToFile(QStringLiteral("ARQDIGITAL"), caminho);
    } catch (...) {
        return; // nothing is shown when the copy cannot be written
    }
    // The directory and the copy are deleted when dir goes out of scope, so mostraAnexo must be
    // finished with the file before it returns.
    if (mostraAnexo)
        mostraAnexo(caminho);
}

// ---- 18.18 ------------------------------------------------------------------------------

TFrmRPPSParcMov::TFrmRPPSParcMov(TClientDataSet& cds, TFDConnection& conn, QWidget* parent)
    : TFrmRPPSParcelamentoBase(cds, conn, parent, QStringLiteral("TFrmRPPSParcMov"),
                               QStringLiteral("Valores Pagos dos Parcelamentos devidas ao RPPS"),
                               {{QStringLiteral("NUMPARCELA"), QStringLiteral("Parc."), {}, false},
                                {QStringLiteral("DATAPAGAMENTO"), QStringLiteral("Data Pgto"), {}, false},
                                {QStringLiteral("VALPARCELADEVIDA"), QStringLiteral("Valor Devido"), kMoeda, false},
                                {QStringLiteral("VALPAGO"), QStringLiteral("Valor Pago"), kMoeda, false}})
{
    auto* form = new QFormLayout(painelRegistro());
    QWidget* pg = painelRegistro();
    // The law editor is kept so it can be paired with the year below, once that editor exists.
    QLineEdit* lei = entidadeELei(form, pg);
    QLineEdit* ano = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Ano Lei"), QStringLiteral("LEI_ANO"));
    QLineEdit* numero
        = CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Nro Parcelamento (formato \"99999/AAAA\" (NRO/ANO))"),
                    QStringLiteral("PARC_NUMERO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Nro da Parcela"), QStringLiteral("NUMPARCELA"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Data do Pagamento"), QStringLiteral("DATAPAGAMENTO"), true);
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Devido da Parcela"), QStringLiteral("VALPARCELADEVIDA"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Atualizações Devidas da Parcela"),
              QStringLiteral("VALATUALIZACAODEVIDA"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Multa e Juros Devidos por Atraso no Pagto"),
              QStringLiteral("VALMULTAJUROSDEVIDO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Valor Pago da Parcela"), QStringLiteral("VALPAGO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Atualizações Pagas da Parcela"),
              QStringLiteral("VALATUALIZACAOPAGO"));
    CampoRPPS(this, *m_vinculo, form, pg, QStringLiteral("Multa e Juros Pagos por Atraso no Pagto"),
              QStringLiteral("VALMULTAJUROSPAGO"));
    m_campos->ligaLei(lei, ano, QStringLiteral("LEI_NUMERO"), QStringLiteral("LEI_ANO"));
    m_campos->ligaNumero(numero, QStringLiteral("PARC_NUMERO"));

    validacoes = [this] { return testa(); };
    // Entering edit mode only locks or frees the keys here; this screen has no funding source page
    // or control panel to update.
    aoEntrarEdicao = [this](bool novoRegistro) { travaChaves(novoRegistro); };
}

// Refreshes the binding on every show, including spontaneous ones, as there is no set-up here that
// must not be repeated.
void TFrmRPPSParcMov::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// Since the lookup runs before the blank checks, its message takes precedence when both would
// fail. The payment date is tested last.
bool TFrmRPPSParcMov::testa()
{
    // the agreement first: a payment names a registered agreement
    if (!ParcelamentoCadastrado(*conexao(), ed(QStringLiteral("EMPRESA"))->text(), ed(QStringLiteral("LEI_NUMERO"))->text(),
                                ed(QStringLiteral("LEI_ANO"))->text(), ed(QStringLiteral("PARC_NUMERO"))->text())) {
        simples(QStringLiteral("Parcela não encontrada ! Certifique de seu cadastro na opção 18.17-Parcelamentos ao RPPS! "));
        return false;
    }
    if (!testaEntidadeLei())
        return false;
    if (EmBrancoRPPS(ed(QStringLiteral("DATAPAGAMENTO"))))
        return PedeCampoRPPS(QStringLiteral("Campo Data do Pagamento Obrigatório!!!"), ed(QStringLiteral("DATAPAGAMENTO")));
    return true;
}

} // namespace orvek::entry
