/*
 * Builds the edit screen for one yearly record: the exercise and entity on top, six tabs of fields
 * below and one PDF attachment. The constructor does nearly all the work, since it creates the
 * controls, binds each to a column of one shared dataset through m_vinculo, and gives the file
 * name's edit and buttons to m_anexos. It also sets two hooks of the base screen, one for entering
 * edit mode and one for the checks. Data is opened in showEvent, not in the constructor. NomeCRP
 * supplies the attachment's name from two of the edits.
 */
#include "entry/pension/ui/frmrpps_rn_info.h"

#include "entry/pension/tdmrn.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "docflow/udmintegra.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

// Works on the text as typed and does not check it: "2025" with "17/08/2025" gives
// CRP_202508_00000.PDF. The day and year of the date are not used, so the year in the name can
// differ from the year of the date.
QString TFrmRPPS_RN_Info::NomeCRP(const QString& exercicio, const QString& dataProvaVida)
{
    // Padding only lengthens: "25" becomes "0025", while a text of five or more characters goes
    // into the name whole.
    const QString ano
        = exercicio.trimmed().isEmpty() ? QStringLiteral("0000") : exercicio.trimmed().rightJustified(4, QLatin1Char('0'));
    // the date reads day/month/year: characters 4 and 5 are the month
    QString mes = dataProvaVida.mid(3, 2).trimmed();
    // An empty date and a blank mask such as "  /  /    " both end up here as an empty month,
    // which becomes "00", so the name keeps its length.
    mes = mes.isEmpty() ? QStringLiteral("00") : mes.rightJustified(2, QLatin1Char('0'));
    return QStringLiteral("CRP_") + ano + mes + QStringLiteral("_00000.PDF");
}

// The dataset belongs to rn and is kept by reference, so rn must outlive the screen. When integra
// is null, the global dmIntegra is used instead.
TFrmRPPS_RN_Info::TFrmRPPS_RN_Info(TDMRN& rn, TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::B, &rn.cds(QStringLiteral("CdsRppsRNInfo")), &conn, parent), m_rn(rn)
{
    setObjectName(QStringLiteral("TFrmRPPS_RN_Info"));
    setTitulo(QStringLiteral("RPPS - RN 12/2020 - Informações do Exercício"));
    TClientDataSet& cds = *dataSet();
    // Must exist before the first field is built, because the helpers below bind their controls
    // through it.
    m_vinculo = new VinculoCampos(cds, this);
    m_anexos = new AnexosRN(this, cds, conn, integra ? integra : dmIntegra);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), {}, false},
                          {QStringLiteral("CRP_DATACENSO"), QStringLiteral("Data Últ.Censo"), {}, false},
                          {QStringLiteral("CRP_DATARECADASTRAMENTO"), QStringLiteral("Data Últ. Recad."), {}, false},
                          {QStringLiteral("CRP_DATAPROVAVIDA"), QStringLiteral("Data Últ.Prova Vida"), {}, false}});

    auto* raiz = new QVBoxLayout(painelRegistro());
    auto* topo = new QFormLayout;
    raiz->addLayout(topo);
    m_exercicio = new QLineEdit(painelRegistro());
    m_exercicio->setObjectName(QStringLiteral("dbExercicio"));
    m_vinculo->texto(m_exercicio, QStringLiteral("EXERCICIO"));
    registraControle(m_exercicio);
    topo->addRow(QStringLiteral("Exercício de Referência"), m_exercicio);
    adicionaObrigatorio(QStringLiteral("EXERCICIO"), QStringLiteral("Exercício de Referência"), m_exercicio);
    // LinhaEntidade creates the edit and the button and hands them back through these pointers, so
    // binding and registering can only follow the call.
    QLineEdit* empresa = nullptr;
    QPushButton* loc = nullptr;
    topo->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &loc));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    registraControle(empresa);
    adicionaEntidade(empresa, loc, false);

    m_internas = new QTabWidget(painelRegistro());
    m_internas->setObjectName(QStringLiteral("PageControl2"));
    raiz->addWidget(m_internas);
    // Tabs are numbered in the order of these calls, and the code below selects tabs by the fixed
    // numbers 0, 1 and 2. A page inserted before "Censo" means changing those numbers too. The tab
    // widget takes ownership of the page.
    auto pagina = [this](const char* nome, const QString& titulo, const QString& layout) -> QFormLayout* {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        auto* f = new QFormLayout(w);
        f->addRow(new QLabel(QStringLiteral("* ") + layout, w));
        m_internas->addTab(w, titulo);
        return f;
    };
    // The edit is created without a parent; adding it to the form, which is already installed on
    // the page, gives it one. The object name is "db" plus the column, for example
    // dbCAPREC_SALDOANTERIOR.
    auto texto = [this](QFormLayout* f, const QString& rotulo, const QString& campo) -> QLineEdit* {
        auto* ed = new QLineEdit;
        ed->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->texto(ed, campo);
        registraControle(ed);
        f->addRow(rotulo, ed);
        return ed;
    };
    // Differs from texto only in binding the edit as a date. The edit is returned because the
    // proof-of-life date is needed again for the file name.
    auto edicaoData = [this](QFormLayout* f, const QString& rotulo, const QString& campo) -> QLineEdit* {
        auto* ed = new QLineEdit;
        ed->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->data(ed, campo);
        registraControle(ed);
        f->addRow(rotulo, ed);
        return ed;
    };
    auto memo = [this](QFormLayout* f, const QString& rotulo, const QString& campo) {
        auto* mm = new QPlainTextEdit;
        mm->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->memo(mm, campo, 255);
        f->addRow(rotulo, mm);
    };
    // The stored values are fixed at "1" and "2" and pair with the texts by position, so itens
    // needs exactly two entries in that order: "2 - Irregular" goes with "2".
    auto lista = [this](QFormLayout* f, const QString& rotulo, const QString& campo, const QStringList& itens) {
        auto* cb = new QComboBox;
        cb->setObjectName(QStringLiteral("db") + campo);
        m_vinculo->lista(cb, campo, itens, {QStringLiteral("1"), QStringLiteral("2")});
        f->addRow(rotulo, cb);
    };

    QFormLayout* f = pagina("pgCapitalizacao", QStringLiteral("Capitalização"),
                            QStringLiteral("RPPS_RN122020_CAPITALIZACAORECURSOS.XML"));
    texto(f, QStringLiteral("Saldo das Aplicações no Exercício Anterior"), QStringLiteral("CAPREC_SALDOANTERIOR"));
    texto(f, QStringLiteral("Saldo Final das Aplicações no Exercício em Análise"), QStringLiteral("CAPREC_SALDOATUAL"));
    memo(f, QStringLiteral("Avaliação acerca do processo de Capitalização de Recursos no RPPS"),
         QStringLiteral("CAPREC_MANIFESTACAO"));
    memo(f, QStringLiteral("Apresentar as Ações, providências, situações e/ou comentários adicionais"),
         QStringLiteral("CAPREC_OUTROSASPECTOS"));

    f = pagina("PgCertidao", QStringLiteral("Certidão Reg."), QStringLiteral("RPPS_RN122020_CERTREGULARIDADEPREV.XML"));
    lista(f, QStringLiteral("Situação"), QStringLiteral("CRP_SITUACAO"),
          {QStringLiteral("1 - Regular"), QStringLiteral("2 - Irregular")});
    lista(f, QStringLiteral("Tipo"), QStringLiteral("CRP_TIPO"),
          {QStringLiteral("1 - Administrativo"), QStringLiteral("2 - Judicial")});
    edicaoData(f, QStringLiteral("Data de Vigência"), QStringLiteral("CRP_DATAVIGENCIA"));
    memo(f, QStringLiteral("Irregularidades"), QStringLiteral("CRP_IRREGULARIDADES"));
    memo(f, QStringLiteral("Providências"), QStringLiteral("CRP_PROVIDENCIAS"));

    f = pagina("PgCenso", QStringLiteral("Censo"), QStringLiteral("RPPS_RN122020_CENSORECADPROVAVIDA.XML"));
    edicaoData(f, QStringLiteral("Data do Último Censo"), QStringLiteral("CRP_DATACENSO"));
    edicaoData(f, QStringLiteral("Data do Último Recadastramento"), QStringLiteral("CRP_DATARECADASTRAMENTO"));
    // Kept in a member because the PDF's name takes its month from this edit, not from the census
    // or validity date.
    m_provaVida
        = edicaoData(f, QStringLiteral("Data da Realização da Última Prova de Vida"), QStringLiteral("CRP_DATAPROVAVIDA"));
    {
        // Built by hand because texto adds a lone edit, while this row also carries the choose and
        // view buttons. Zero margins keep it in line with the other rows.
        auto* linha = new QWidget;
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QLineEdit(linha);
        nome->setObjectName(QStringLiteral("dbCRP_NOMEARQPDF"));
        m_vinculo->texto(nome, QStringLiteral("CRP_NOMEARQPDF"));
        auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
        escolhe->setObjectName(QStringLiteral("sbArqDigital"));
        // In a dialog, an auto-default button can be pressed by Enter typed in an edit; turning
        // this off keeps Enter from opening the file choice.
        escolhe->setAutoDefault(false);
        auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
        ver->setObjectName(QStringLiteral("sbVerArqDigital"));
        ver->setAutoDefault(false);
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        f->addRow(QStringLiteral("Nome do Arquivo para o TCE ( Exemplo: \"CRP_AAAAMM_99999.PDF\" )"), linha);
        // These columns are filled together when a PDF is attached; a row saved without one leaves
        // all four null.
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_INFO");
        c.colunaNome = QStringLiteral("CRP_NOMEARQPDF");
        c.colunaArquivo = QStringLiteral("ARQDIGITAL__CRP");
        c.colunaTipo = QStringLiteral("TPARQDIGITAL_CRP");
        c.colunaId = QStringLiteral("ID_FX_ARQUIVO_CRP");
        c.perguntaSubstituir = false;
        // The name is passed as a function, so each call reads what the two edits hold at that
        // moment, even if the row is not yet posted.
        m_anexos->adiciona(c, nome, escolhe, ver, [this] { return NomeCRP(m_exercicio->text(), m_provaVida->text()); });
    }

    // The four lists run in parallel: entry i of each describes the same plan, so they must keep
    // the same order and length.
    const QStringList planos{QStringLiteral("Plano Financeiro"), QStringLiteral("Plano Previdenciário")};
    const QStringList prefixos{QStringLiteral("PLFINAN_"), QStringLiteral("PLPREVID_")};
    const char* nomesPlano[] = {"PgPlanoFinanceiro", "pgPlanoPrevidenciario"};
    const QStringList layoutsPlano{QStringLiteral("RPPS_RN122020_PLANOFINANCEIRO.XML"),
                                   QStringLiteral("RPPS_RN122020_PLANOPREVIDENCIARIO.XML")};
    // Both plans have the same four fields, told apart by prefix: the first pass binds
    // PLFINAN_VALORCOBERTURA, the second PLPREVID_VALORCOBERTURA. They become tabs 3 and 4.
    for (int i = 0; i < 2; ++i) {
        f = pagina(nomesPlano[i], planos.at(i), layoutsPlano.at(i));
        const QString de = QStringLiteral(" do ") + planos.at(i);
        texto(f, QStringLiteral("Qtd de Aposentadorias e Pensões Concedidas no Exercício,") + de,
              prefixos.at(i) + QStringLiteral("QTDEAPOSENTAPENSAO"));
        texto(f, QStringLiteral("Receita de Contribuições") + de, prefixos.at(i) + QStringLiteral("VALORRECEITACONTRIB"));
        texto(f, QStringLiteral("Despesas com Benefícios Previdenciários") + de,
              prefixos.at(i) + QStringLiteral("VALORDESPESABNEFPREVID"));
        texto(f, QStringLiteral("Cobertura por Insuficiência Financeira") + de,
              prefixos.at(i) + QStringLiteral("VALORCOBERTURA"));
    }

    f = pagina("pgPoliticaInvestimento", QStringLiteral("Política Investimento"),
               QStringLiteral("RPPS_RN122020_POLITICAINVESTIMENTO.XML"));
    texto(f, QStringLiteral("Índice Utilizado"), QStringLiteral("PINVEST_INDICEUTILIZADO"));
    texto(f, QStringLiteral("Meta Anual Prevista"), QStringLiteral("PINVEST_METAPREVISTA"));
    texto(f, QStringLiteral("Rentabilidade Bruta ( com o Índice Utilizado )"),
          QStringLiteral("PINVEST_PERCRENTABILIDADEBRUTA"));
    memo(f, QStringLiteral("Apresentar as Ações, Providências, Situações e/ou Comentários Adicionais"),
         QStringLiteral("PINVEST_OUTROSASPECTOS"));
    m_internas->setCurrentIndex(1); // "Certidão Reg." the first time

    // The attachment's edit state is started for new and existing rows alike. A new row stays on
    // whichever tab was showing.
    aoEntrarEdicao = [this](bool novo) {
        m_anexos->iniciaEdicao();
        if (!novo)
            m_internas->setCurrentIndex(0); // Alterar always opens on "Capitalização"
    };
    // A failed send returns false and brings the file name into view. A missing PDF is no failure,
    // so a row can be saved without one.
    validacoes = [this] {
        if (!m_anexos->envia()) {
            m_internas->setCurrentIndex(2); // the "Censo" page holds the name
            return false;
        }
        return true;
    };
    m_anexos->instalaNaTela();
}

// Finds a control by column name, among those bound through m_vinculo; the caller casts it to the
// type it expects.
QWidget* TFrmRPPS_RN_Info::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

void TFrmRPPS_RN_Info::showEvent(QShowEvent* e)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Skipping them keeps the dataset from being opened again in the middle of an edit.
    if (!e->spontaneous()) {
        m_anexos->mostraIntegracao();
        m_rn.abre(*dataSet());
    }
    // The base class runs once the dataset is open, and the bound controls are refreshed last, on
    // every show event.
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

} // namespace orvek::entry
