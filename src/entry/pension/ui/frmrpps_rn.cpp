/*
 * Builds the RN 12/2020 screens from a table: each TelaRN entry names a data set of TDMRN, its
 * form fields, its grid columns and, where needed, a search. RegistraTelasRN hands the
 * manual-entry list one factory per entry, plus three for screens with classes of their own.
 * Opening a screen runs the TFrmRPPS_RN constructor, which turns the entry into bound controls.
 * Showing it then opens the data set or rereads its lookups before the controls are refreshed. The
 * search button writes only a foreign key into the current row, and the visible text follows from
 * the data set.
 */
#include "entry/pension/ui/frmrpps_rn.h"

#include "app/ui/modoformulario.h"

#include "entry/pension/tdmrn.h"
#include "entry/pension/ui/frmrpps_rn_info.h"
#include "entry/pension/ui/frmrpps_rn_parc.h"
#include "entry/pension/ui/frmrpps_rn_quest.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/erros.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Display format for the money and rate columns of the grids. It is a namespace-level object, so
// TelasRN(), which uses it while building the table, must not be called from another unit's static
// initialiser that might run first.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// Titles go through fromUtf8 because they carry accents: the "ê" of "Mês" is two bytes in UTF-8
// and would become two wrong characters if read as Latin-1. Field names are plain ASCII, so
// QLatin1String is enough for them.
DataSetColumn col(const char* titulo, const char* campo, const QString& formato = QString())
{
    return DataSetColumn{QLatin1String(campo), QString::fromUtf8(titulo), formato, false};
}

// Names no control kind, so the entry takes the default one of CampoRN. Use tipo() for a date,
// list, memo or display-only field.
CampoRN texto(const char* rotulo, const char* campo)
{
    return CampoRN{QString::fromUtf8(rotulo), QLatin1String(campo)};
}

// For a list, itens holds what the user sees and valores the matching codes, paired by position,
// so both need the same length and order. The other kinds leave both empty.
CampoRN tipo(const char* rotulo, const char* campo, ControleRN t, const QStringList& itens = {},
             const QStringList& valores = {})
{
    return CampoRN{QString::fromUtf8(rotulo), QLatin1String(campo), t, itens, valores};
}

// Gives the codes "1" to "n" for lists whose items are numbered from 1 without gaps: numeros(3) is
// "1", "2", "3", so the item at index 2, "3-...", pairs with "3". The argument has to be changed
// together with the item list; zero or less gives an empty list.
QStringList numeros(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QString::number(i);
    return l;
}

// The entries are filled by position, so their values must follow the member order of TelaRN
// exactly. The order of the fields is the order of the form rows, while the columns have an order
// of their own for the grid. The last two values, the search and the entity flag, are left out
// where the defaults serve. A display-only field goes together with a search other than Nenhuma,
// since its button does nothing without one.
QList<TelaRN> montaTelas()
{
    using C = ControleRN;
    QList<TelaRN> t;
    t.append({QStringLiteral("TFrmRPPS_RN_Aliq"),
              QStringLiteral("30.01"),
              QStringLiteral("RPPS - RN 12/2020 - Alíquotas de Contribuições Previdenciárias"),
              {QStringLiteral("RPPS_RN122020_ALIQUOTASCONTRIBPREVID.XML")},
              QStringLiteral("CdsRppsRNAliq"),
              true,
              {texto("Mês de Início", "MES"), texto("Alíquota do Servidor", "PERCALIQSERV"),
               texto("Alíquota do Patronal", "PERCALIQPATR"), texto("Alíquota do Suplementar", "PERCALIQSUPL")},
              {col("Empresa", "EMPRESA"), col("Exercício", "EXERCICIO"), col("Mês", "MES"),
               col("Aliq.Serv.", "PERCALIQSERV", kMoeda), col("Aliq.Patr.", "PERCALIQPATR", kMoeda),
               col("Alíq.Supl.", "PERCALIQSUPL", kMoeda)}});
    // The one entry whose exercise flag is false: it has no EXERCICIO edit or column, and the
    // constructor requires the date and the type instead. Its list pairs with letters, not
    // numbers, so "R - Realizado" goes with "R". It also names two layout files, shown one per
    // line under the grid.
    t.append(
        {QStringLiteral("TFrmRPPS_RN_Aporte"),
         QStringLiteral("30.02"),
         QStringLiteral("RPPS - RN 12/2020 - Aportes Previstos e Realizados"),
         {QStringLiteral("RPPS_RN122020_APORTESPREVISTOS.XML"), QStringLiteral("RPPS_RN122020_APORTESREALIZADOS.XML")},
         QStringLiteral("CdsRppsRNAporte"),
         false,
         {tipo("Data do Aporte", "DT_APORTE", C::Data),
          tipo("Tipo do Aporte", "TIPO_APORTE", C::Lista, {QStringLiteral("P - Previsto"), QStringLiteral("R - Realizado")},
               {QStringLiteral("P"), QStringLiteral("R")}),
          texto("Valor do Aporte", "VLR_APORTE")},
         {col("Empresa", "EMPRESA"), col("Data Aporte", "DT_APORTE"), col("Tipo Aporte", "TIPO_APORTE"),
          col("Valor Aporte", "VLR_APORTE", kMoeda)}});
    t.append({QStringLiteral("TFrmRPPS_RN_Lotac"),
              QStringLiteral("30.04"),
              QStringLiteral("RPPS - RN 12/2020 - Lotacionograma"),
              {QStringLiteral("RPPS_RN122020_LOTACIONOGRAMA.XML")},
              QStringLiteral("CdsRppsRNLotac"),
              true,
              {tipo("Tipo da Entidade", "TENTL_CODIGO", C::Lista,
                    {QStringLiteral("1-ESTADO"), QStringLiteral("2-PREFEITURA"), QStringLiteral("3-CÂMARA"),
                     QStringLiteral("4-RPPS"), QStringLiteral("5-OUTROS")},
                    numeros(5)),
               texto("Quantidade de Servidores Efetivos", "LOT_QTDESERVIDOREFETIVO"),
               texto("Quantidade de Servidores Comissionados", "LOT_QTDECOMISSIONADO"),
               texto("Quantidade de Contratados Temporariamente", "LOT_QTDECONTRATOTEMP")},
              {col("Empresa", "EMPRESA"), col("Exercício", "EXERCICIO"), col("Tipo Ent.", "TENTL_CODIGO"),
               col("Efetivos", "LOT_QTDESERVIDOREFETIVO"), col("Comissionados", "LOT_QTDECOMISSIONADO"),
               col("Temporarios", "LOT_QTDECONTRATOTEMP")}});
    // The form shows INSMF, but the search stores FK_DESFOR; the displayed value is never typed
    // here.
    t.append({QStringLiteral("TFrmRPPS_RN_Consult"),
              QStringLiteral("30.05"),
              QStringLiteral("RPPS - RN 12/2020 - Assessoria/Consultoria Pagos"),
              {QStringLiteral("RPPS_RN122020_CONSULTORIA.XML")},
              QStringLiteral("CdsRppsRNConsult"),
              true,
              {tipo("Fornecedor", "INSMF", C::Exibe), texto("Valor Total Pago no Exercício", "CONSULT_VALORPAGO"),
               tipo("Descrição do Serviço Prestado", "CONSULT_SERVICO", C::Memo)},
              {col("Exercício", "EXERCICIO"), col("Empresa", "EMPRESA"), col("Fornecedor", "INSMF"),
               col("Total Pago", "CONSULT_VALORPAGO", kMoeda), col("Serviço", "CONSULT_SERVICO")},
              BuscaRN::Fornecedor});
    // RNCP_MESCOMPETENCIA gets the month rule from its name ending, so renaming the field would
    // silently drop that check.
    t.append(
        {QStringLiteral("TFrmRPPS_RN_Contrib"),
         QStringLiteral("30.06"),
         QStringLiteral("RPPS - RN 12/2020 - Contribuições Previdenciárias Devidas ao RPPS"),
         {QStringLiteral("RPPS_RN122020_CONTRIB_PREVIDENCIARIAS.XML")},
         QStringLiteral("CdsRppsRNContrib"),
         true,
         {tipo("Tipo de Contribuição", "TCONTRIB_CODIGO", C::Lista,
               {QStringLiteral("1-Contribuição Previdenciária dos Segurados"),
                QStringLiteral("2-Contribuição Previdenciária Patronal"),
                QStringLiteral("3-Contribuição Previdenciária Alíquota Suplementar")},
               numeros(3)),
          texto("Mês de Competência", "RNCP_MESCOMPETENCIA"), tipo("Data de Pagamentos", "RNCP_DATAPAGAMENTOS", C::Data),
          texto("Valor da Base de Cálculo", "RNCP_VALORBASECALCULO"), texto("Valor Devido", "RNCP_VALORDEVIDO"),
          texto("Valor Pago", "RNCP_VALORPAGO"), texto("Valor das Multas/Juros Devidos", "RNCP_VALORMULTADEVIDOS"),
          texto("Valor das Multas/Juros Pagos", "RNCP_VALORMULTAPAGOS"), texto("Valor do Saldo Devedor", "RNCP_VALORDEVEDOR")},
         {col("Empresa", "EMPRESA"), col("Exercício", "EXERCICIO"), col("Mês", "RNCP_MESCOMPETENCIA"),
          col("Tipo Contrib", "TCONTRIB_CODIGO"), col("Dt.Pgtos", "RNCP_DATAPAGAMENTOS"),
          col("Vlr.Saldo Devedor", "RNCP_VALORDEVEDOR", kMoeda), col("Vlr Base de Cálculo", "RNCP_VALORBASECALCULO", kMoeda),
          col("Vlr.Devido", "RNCP_VALORDEVIDO", kMoeda), col("Vlr.Pago", "RNCP_VALORPAGO", kMoeda),
          col("Vlr.Multa Devidos", "RNCP_VALORMULTADEVIDOS", kMoeda), col("Vlr.Multa Pagos", "RNCP_VALORMULTAPAGOS", kMoeda)}});
    // The only entry with the Conta search, which stores FK_DESCON and gives the button the name
    // "LocConta".
    t.append({QStringLiteral("TFrmRPPS_RN_Conta"),
              QStringLiteral("30.07"),
              QStringLiteral("RPPS - RN 12/2020 - Dadire Bancárias Aportados no RPPS"),
              {QStringLiteral("RPPS_RN122020_CONTABANCARIA.XML")},
              QStringLiteral("CdsRppsRNConta"),
              true,
              {tipo("Conta Bancária", "CONTA", C::Exibe), texto("Saldo do Exercício Anterior", "RNCB_SALDOANTERIOR"),
               texto("Saldo do Exercício em Análise", "RNCB_SALDOATUAL")},
              {col("Exercício", "EXERCICIO"), col("Empresa", "EMPRESA"), col("Conta Bancária", "CONTA"),
               col("Saldo do Exerc. Anterior", "RNCB_SALDOANTERIOR", kMoeda),
               col("Saldo do Exerc. Atual", "RNCB_SALDOATUAL", kMoeda)},
              BuscaRN::Conta});
    t.append(
        {QStringLiteral("TFrmRPPS_RN_Decisoes"),
         QStringLiteral("30.08"),
         QStringLiteral("RPPS - RN 12/2020 - Decisões do TCE/MT"),
         {QStringLiteral("RPPS_RN122020_DECISOESTCE.XML")},
         QStringLiteral("CdsRppsRNDecisoes"),
         true,
         {texto("Núm. do Acordão TCE-MT", "DTCE_NUMEROACORDAOTCE"),
          tipo("Determinação do TCE-MT", "DTCE_DETERMINACAO", C::Memo),
          tipo("Recomendação do TCE-MT", "DTCE_RECOMENDACAO", C::Memo), tipo("Providências", "DTCE_PROVIDENCIAS", C::Memo)},
         {col("Exercício", "EXERCICIO"), col("Empresa", "EMPRESA"), col("Núm.Acordão", "DTCE_NUMEROACORDAOTCE"),
          col("Determinação", "DTCE_DETERMINACAO"), col("Recomendação", "DTCE_RECOMENDACAO"),
          col("Providências", "DTCE_PROVIDENCIAS")}});
    t.append({QStringLiteral("TFrmRPPS_RN_Manif"),
              QStringLiteral("30.09"),
              QStringLiteral("RPPS - RN 12/2020 - Manifestação"),
              {QStringLiteral("RPPS_RN122020_MANIFESTACAO.XML")},
              QStringLiteral("CdsRppsRNManif"),
              true,
              {tipo("Tipo da Manifestação", "TMNF_CODIGO", C::Lista,
                    {QStringLiteral("1-LOTACIONOGRAMA"), QStringLiteral("2-CONSULTORIAS")}, numeros(2)),
               tipo("Descrição da Manifestação", "MNF_MANIFESTACAO", C::Memo)},
              {col("Exercício", "EXERCICIO"), col("Empresa", "EMPRESA"), col("Tipo da Manif (1-LOT/2-CONS )", "TMNF_CODIGO"),
               col("Descrição", "MNF_MANIFESTACAO")}});
    // Nenhuma is written out only to reach the last value, the flag that makes the entity search
    // also fetch COD_TCE. Picking an entity then fills UG_CODIGO, which remains an ordinary edit
    // that can be typed over.
    t.append({QStringLiteral("TFrmRPPS_RN_Debitos"),
              QStringLiteral("30.10"),
              QStringLiteral("RPPS - RN 12/2020 - Valores Devidos ao RPPS de Exerc.Anteriores"),
              {QStringLiteral("RPPS_RN122020_DEBITOSRPPS.XML")},
              QStringLiteral("CdsRppsRNDebitos"),
              true,
              {texto("Cód. do Órgão Devedor", "UG_CODIGO"), texto("Mês de Competência", "RND_MESCOMPETENCIA"),
               texto("Valor Devido", "RND_VALORDEVIDO")},
              {col("Exerc.", "EXERCICIO"), col("Emp.", "EMPRESA"), col("UG_Codigo", "UG_CODIGO"),
               col("Mes", "RND_MESCOMPETENCIA"), col("Valor Devido", "RND_VALORDEVIDO", kMoeda)},
              BuscaRN::Nenhuma,
              true});
    t.append({QStringLiteral("TFrmRPPS_RN_Result"),
              QStringLiteral("30.11"),
              QStringLiteral("RPPS - RN 12/2020 - Resultados Financeiros"),
              {QStringLiteral("RPPS_RN122020_RESULTADOS.XML")},
              QStringLiteral("CdsRppsRNResult"),
              true,
              {tipo("Cód.Tipo de Resultado", "TRF_CODIGO", C::Lista,
                    {QStringLiteral("1-Resultado Financeiro"), QStringLiteral("2-Deficit Atuarial"),
                     QStringLiteral("3-Provisão Matemática dos Benefícios Concedidos"),
                     QStringLiteral("4-Provisão Matemática dos Benefícios a Conceder")},
                    numeros(4)),
               texto("Valor no Exercício Anterior", "RF_VALOREXERCICIOANTERIOR"),
               texto("Valor no Exercício em Análise", "RF_VALOREXERCICIOATUAL"),
               tipo("Manifestação", "RF_MANIFESTACAO", C::Memo)},
              {col("Exercício", "EXERCICIO"), col("Empresa", "EMPRESA"), col("Tipo do Resultado", "TRF_CODIGO"),
               col("Vlr.Exerc.Ant.", "RF_VALOREXERCICIOANTERIOR", kMoeda),
               col("Vlr.Exerc.Atual", "RF_VALOREXERCICIOATUAL", kMoeda), col("Manifestação", "RF_MANIFESTACAO")}});
    // The search of this screen depends on the entity edit: with an entity typed, only that
    // entity's rows of the list are offered.
    t.append({QStringLiteral("TFrmRPPS_RN_Despesa"),
              QStringLiteral("30.13"),
              QStringLiteral("RPPS - RN 12/2020 - Despesas Administrativas"),
              {QStringLiteral("RPPS_RN122020_DESPESAS_ADMINISTRATIVAS.XML")},
              QStringLiteral("CdsRppsRNDespesa"),
              true,
              {tipo("Dotação", "DOTACAO", C::Exibe),
               tipo("Cód. da Identificação da Despesa", "TCDA_CODIGO", C::Lista,
                    {QStringLiteral("1-Despesa Antes da Exclusão do PASEP sobre investimentos"),
                     QStringLiteral("2-PASEP sobre investimentos a ser excluído do cômputo das Despesas Administrativas")},
                    numeros(2)),
               texto("Valor Total ", "RNDA_VALORTOTAL")},
              {col("Exercício", "EXERCICIO"), col("Empresa", "EMPRESA"), col("Dotação", "DOTACAO"),
               col("Tipo", "TCDA_CODIGO"), col("Valor Total", "RNDA_VALORTOTAL", kMoeda)},
              BuscaRN::Dotacao});
    // The first field is spelled out as a CampoRN because the helpers have no parameter for the
    // hint. Its label says "Fornecedor" while the bound field is MATRICULA, and the tool tip tells
    // the user so. The Servidor search still stores FK_DESFOR, as the supplier search does.
    t.append(
        {QStringLiteral("TFrmRPPS_RN_Previd"),
         QStringLiteral("30.15"),
         QStringLiteral("RPPS - RN 12/2020 - Pedidos de Compensação Previdenciária"),
         {QStringLiteral("RPPS_RN122020_COMPENSACAOPREV.XML")},
         QStringLiteral("CdsRppsRNPrevid"),
         true,
         {CampoRN{
              QStringLiteral("Fornecedor"), QStringLiteral("MATRICULA"), C::Exibe, {}, {}, QStringLiteral("Matrícula do Servidor")},
          tipo("Data do Requerimento", "RCPREV_DATAREQUERIMENTO", C::Data)},
         {col("Exerc.", "EXERCICIO"), col("Ent.", "EMPRESA"), col("Matrícula", "MATRICULA"),
          col("Dt.Requer.", "RCPREV_DATAREQUERIMENTO")},
         BuscaRN::Servidor});
    return t;
}

} // namespace

// The table is built on the first call and then kept until the program ends, so references and
// pointers into it stay valid. Callers get it const, which keeps the entries from moving.
const QList<TelaRN>& TelasRN()
{
    static const QList<TelaRN> t = montaTelas();
    return t;
}

// Compares the class name exactly, case included, and returns null when no entry matches. The
// pointer refers to the shared table, so the caller must not delete it.
const TelaRN* TelaRNPorClasse(const QString& classe)
{
    for (const TelaRN& t : TelasRN())
        if (t.classe == classe)
            return &t;
    return nullptr;
}

// Makes the entity edit and its "..." button side by side in one widget, ready to be a single form
// row. Both output pointers must be non-null, as they are written without a test. The edit and the
// button are children of the returned widget and die with it, so the caller keeps the pointers but
// never deletes them.
QWidget* LinhaEntidade(QWidget* pai, QLineEdit** ed, QPushButton** loc)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    // Without this the layout's default margins would indent the edit against the plain edits of
    // the other rows.
    l->setContentsMargins(0, 0, 0, 0);
    *ed = new QLineEdit(w);
    (*ed)->setObjectName(QStringLiteral("DbEmpresa"));
    *loc = new QPushButton(QStringLiteral("..."), w);
    (*loc)->setObjectName(QStringLiteral("LocEmpresa"));
    (*loc)->setAutoDefault(false);
    // a lookup writes into the row: usable while editing, as the frame's speed buttons are
    (*loc)->setProperty("tag", kTagInverso);
    l->addWidget(*ed);
    l->addWidget(*loc);
    return w;
}

// The base class receives the address of a data set that lives in rn, so rn must outlive the
// screen. The order below matters: the binder comes first, then the entity, the exercise and the
// table's fields, and last the required fields that are looked up by name.
TFrmRPPS_RN::TFrmRPPS_RN(const TelaRN& tela, TDMRN& rn, TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::B, &rn.cds(tela.cds), &conn, parent), m_tela(tela), m_rn(rn)
{
    setObjectName(tela.classe);
    setTitulo(tela.titulo);
    TClientDataSet& cds = *dataSet();
    // Works on the same data set as the base class, and has to exist before the first control is
    // bound below.
    m_vinculo = new VinculoCampos(cds, this);
    modelo()->setColumns(tela.colunas);
    setDuploCliqueAltera(true);

    // If the list page has some other kind of layout, the label with the layout file names is left
    // out and the screen still opens.
    if (auto* l = qobject_cast<QVBoxLayout*>(paginaLista()->layout())) {
        auto* arquivos = new QLabel(tela.layouts.join(QLatin1Char('\n')), paginaLista());
        arquivos->setObjectName(QStringLiteral("LabArquivo"));
        l->addWidget(arquivos);
    }

    auto* form = new QFormLayout(painelRegistro());
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &m_empresa, &m_locEmpresa));
    m_vinculo->texto(m_empresa, QStringLiteral("EMPRESA"));
    registraControle(m_empresa);
    // With the flag set, the query and the callback belong together: the callback reads COD_TCE
    // from the chosen row, so the SELECT has to list it. Other screens pass an empty query and an
    // empty function.
    adicionaEntidade(
        m_empresa, m_locEmpresa, false,
        tela.entidadeComCodTce ? QStringLiteral("SELECT EMPRESA, COD_TCE, NOME FROM TABEMPRESA ORDER BY EMPRESA") : QString(),
        tela.entidadeComCodTce
            ? std::function<void(const QHash<QString, fb::Value>&)>([this](const QHash<QString, fb::Value>& linha) {
                  // Copies the code of the picked entity into the row being edited: a chosen line
                  // with COD_TCE 1111222 puts 1111222 in UG_CODIGO.
                  dataSet()->setValue(QStringLiteral("UG_CODIGO"), linha.value(QStringLiteral("COD_TCE")).toStringOrEmpty());
              })
            : std::function<void(const QHash<QString, fb::Value>&)>());
    // On these screens the exercise is the only required field added by this constructor, and its
    // edit is held to the year rule.
    if (tela.exercicio) {
        m_exercicio = new QLineEdit(painelRegistro());
        m_exercicio->setObjectName(QStringLiteral("dbExercicio"));
        form->addRow(QStringLiteral("Exercício de Referência"), m_exercicio);
        m_vinculo->texto(m_exercicio, QStringLiteral("EXERCICIO"));
        DefineRegraValor(m_exercicio, RegraValor::Ano);
        registraControle(m_exercicio);
        adicionaObrigatorio(QStringLiteral("EXERCICIO"), QStringLiteral("Exercício de Referência"), m_exercicio);
    }
    // Each case makes one control and binds it to its field. The shared steps after the switch
    // then name it, register it and add its row; the display-only case does its own version of
    // them and skips the rest.
    for (const CampoRN& c : tela.campos) {
        QWidget* w = nullptr;
        switch (c.tipo) {
        case ControleRN::Texto: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->texto(ed, c.campo);
            // The month rule is chosen by field name: MES exactly, or an ending such as that of
            // RND_MESCOMPETENCIA. A month field named otherwise would be accepted as free text.
            if (c.campo == QLatin1String("MES") || c.campo.endsWith(QLatin1String("_MESCOMPETENCIA")))
                DefineRegraValor(ed, RegraValor::Mes);
            w = ed;
            break;
        }
        case ControleRN::Data: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->data(ed, c.campo);
            w = ed;
            break;
        }
        case ControleRN::Lista: {
            auto* cb = new QComboBox(painelRegistro());
            // Items and codes are passed as parallel lists; see numeros() for how the numbered
            // ones line up.
            m_vinculo->lista(cb, c.campo, c.itens, c.valores);
            w = cb;
            break;
        }
        case ControleRN::Memo: {
            auto* mm = new QPlainTextEdit(painelRegistro());
            m_vinculo->memo(mm, c.campo, 255);
            w = mm;
            break;
        }
        // The edit is bound for display only and is not passed to registraControle, since its
        // value changes through the search and not by typing. There is one m_locBusca per screen,
        // so a second field of this kind in an entry would overwrite the pointer to the first
        // button.
        case ControleRN::Exibe: {
            auto* linha = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            auto* ed = new QLineEdit(linha);
            m_vinculo->exibe(ed, c.campo);
            m_locBusca = new QPushButton(QStringLiteral("..."), linha);
            // Every search but Conta uses the name "LocFornecedor", the budget and servant ones
            // included, so code that finds the button by name must look for that.
            m_locBusca->setObjectName(tela.busca == BuscaRN::Conta ? QStringLiteral("LocConta")
                                                                   : QStringLiteral("LocFornecedor"));
            m_locBusca->setAutoDefault(false);
            // pesquisaBusca can throw, for instance on an entity that is not a number, and an
            // exception must not travel out through Qt's signal dispatch. That is why the call is
            // wrapped in protegido.
            connect(m_locBusca, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaBusca(); }); });
            h->addWidget(ed);
            h->addWidget(m_locBusca);
            ed->setObjectName(QStringLiteral("db") + c.campo);
            if (!c.dica.isEmpty())
                ed->setToolTip(c.dica);
            form->addRow(c.rotulo, linha);
            // Inside the switch this continues the for loop, so w, still null here, never reaches
            // the shared steps below.
            continue;
        }
        }
        // The name is "db" plus the field, as in "dbVLR_APORTE"; changing a field in the table
        // therefore changes the object name too.
        w->setObjectName(QStringLiteral("db") + c.campo);
        if (!c.dica.isEmpty())
            w->setToolTip(c.dica);
        registraControle(w);
        form->addRow(c.rotulo, w);
    }
    // The contributions of assets have no exercise: the date and then the type are required.
    if (!tela.exercicio) {
        // This runs after the loop because controle() can only find edits already bound. The two
        // field names are fixed here, so a further entry without an exercise would need both
        // DT_APORTE and TIPO_APORTE, or a branch of its own.
        adicionaObrigatorio(QStringLiteral("DT_APORTE"), QStringLiteral("Data do Aporte"),
                            controle(QStringLiteral("DT_APORTE")));
        adicionaObrigatorio(QStringLiteral("TIPO_APORTE"), QStringLiteral("Tipo de Aporte"),
                            controle(QStringLiteral("TIPO_APORTE")));
    }
}

// Finds a control by the field it was bound to, which covers EMPRESA and EXERCICIO as well as the
// fields of the table.
QWidget* TFrmRPPS_RN::controle(const QString& campo) const
{
    return m_vinculo->controle(campo);
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored, and must not trigger database reads. On a show made by the program, a closed data set
// is opened, while an open one only has its lookups reread. The base class runs after that, with
// the data ready, and the controls are refreshed last.
void TFrmRPPS_RN::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        // the lookups are read again: a supplier or an account added meanwhile shows at once
        if (dataSet()->active())
            m_rn.releConsultas(*dataSet());
        else
            m_rn.abre(*dataSet());
    }
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
}

// Runs the search of the screen in three steps: it builds the query and picks the key names, shows
// the picker, then stores the chosen key. Here chave is the column read from the picked line and
// campo the field written in the row, for example PK_DESCON into FK_DESCON. A new kind of search
// must set both and include its key column in the SELECT.
void TFrmRPPS_RN::pesquisaBusca()
{
    PedidoPesquisa p;
    QString chave;
    QString campo;
    switch (m_tela.busca) {
    case BuscaRN::Nenhuma:
        return;
    case BuscaRN::Fornecedor:
    case BuscaRN::Servidor: // the servant is listed by registration first
        p.titulo = QStringLiteral("Pesquisar Fornecedores");
        // Both searches read DESFOR and return the same key; they differ only in the columns and
        // in which one comes first.
        p.sql = m_tela.busca == BuscaRN::Fornecedor
                    ? QStringLiteral("SELECT INSMF, NOME, PK_DESFOR FROM DESFOR ORDER BY NOME")
                    : QStringLiteral("SELECT MATRICULA, NOME, INSMF, PK_DESFOR FROM DESFOR ORDER BY NOME");
        chave = QStringLiteral("PK_DESFOR");
        campo = QStringLiteral("FK_DESFOR");
        break;
    case BuscaRN::Conta:
        p.titulo = QStringLiteral("Pesquisar Dadire Bancárias");
        p.sql = TDMRN::sqlPesquisaContas();
        chave = QStringLiteral("PK_DESCON");
        campo = QStringLiteral("FK_DESCON");
        break;
    case BuscaRN::Dotacao: {
        p.titulo = QStringLiteral("Pesquisar Dotações");
        p.sql = TDMRN::sqlDotacoes();
        // the entity typed narrows the list; it is a bound value, never part of the text
        const QString entidade = m_empresa->text().trimmed();
        // An empty or blank entity lists all the rows of the base query. "3" adds the condition
        // with 3 bound, while "3a" throws before the picker opens.
        if (!entidade.isEmpty()) {
            bool ok = false;
            const qlonglong n = entidade.toLongLong(&ok);
            if (!ok)
                throw ErroBancoDados(QStringLiteral("'%1' is not a valid integer value").arg(entidade));
            // The condition is appended as text, so sqlDotacoes() has to end inside its WHERE
            // clause, with no ORDER BY, and must use the alias A for the table that holds EMPRESA.
            p.sql += QStringLiteral(" AND A.EMPRESA = :EMPRESA");
            p.parametros.insert(QStringLiteral("EMPRESA"), fb::Value(n));
        }
        chave = QStringLiteral("PK_DESDIS");
        campo = QStringLiteral("FK_DESDIS");
        break;
    }
    }
    // PesquisaCadastro() returns the picker function, which is then called with the request. An
    // empty result means that nothing was chosen, and returning here leaves the row as it was.
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (!linha)
        return;
    TClientDataSet& cds = *dataSet();
    // Asks for edit mode before anything is written, so that setValue is not reached if this
    // throws.
    exigeEdicao();
    // The lookups are reread before the key is stored, so that a record added since the screen was
    // shown can be found by its new key.
    m_rn.releConsultas(cds);
    cds.setValue(campo, linha->value(chave));
    // The row now holds a new key, but the edit is bound to another field, such as INSMF, so the
    // controls have to be refreshed to show it.
    m_vinculo->atualiza();
}

namespace {

// The screens open over the module the start-up created; without it they cannot open.
TDMRN& moduloRN()
{
    if (!DMRN)
        throw ErroBancoDados(QStringLiteral("O módulo de dados do RPPS (RN 12/2020) não foi criado."));
    return *DMRN;
}

} // namespace

// Only factories are stored here, and no screen is created. Each one fetches the data module and
// the connection when it is called, so registration may come before the module exists, but opening
// a screen may not.
void RegistraTelasRN()
{
    using ui::RegistraTelaManual;
    for (const TelaRN& t : TelasRN()) {
        // The lambda keeps its own copy of the name and looks the entry up again on opening. The
        // result is dereferenced without a test because the name was taken from that same table.
        const QString classe = t.classe;
        RegistraTelaManual(classe, [classe](QWidget* dono) -> QWidget* {
            return new TFrmRPPS_RN(*TelaRNPorClasse(classe), moduloRN(), DM->Conexao, dono);
        });
    }
    // These three screens have classes of their own and no entry in TelasRN(), so the loop does
    // not cover them and each is registered by name.
    RegistraTelaManual(QStringLiteral("TFrmRPPS_RN_Info"),
                       [](QWidget* dono) -> QWidget* { return new TFrmRPPS_RN_Info(moduloRN(), DM->Conexao, dono); });
    RegistraTelaManual(QStringLiteral("TFrmRPPS_RN_Quest"),
                       [](QWidget* dono) -> QWidget* { return new TFrmRPPS_RN_Quest(moduloRN(), DM->Conexao, dono); });
    RegistraTelaManual(QStringLiteral("TFrmRPPS_RN_Parc"),
                       [](QWidget* dono) -> QWidget* { return new TFrmRPPS_RN_Parc(moduloRN(), DM->Conexao, dono); });
}

} // namespace orvek::entry
