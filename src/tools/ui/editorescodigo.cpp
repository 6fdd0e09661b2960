/*
 * Builds one DescricaoGrade per screen, a value that tells TFrmEditorGrade what to list, filter,
 * edit and save, and registers the ways to open it. Editor fills the common captions and Filtros
 * the searchable columns, while a query closure turns the current filter state into SQL. A closure
 * copies the description at the moment it is made, so the filters have to be set before the query.
 * RegistraEditoresCodigo ties the descriptions to the manual-entry list or to main menu items;
 * they are built anew at each opening, once ContextoDoPrograma has supplied the context. The only
 * state kept here is the observation callback.
 */
#include "tools/ui/editorescodigo.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"

#include <QCollator>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace orvek::tools {

namespace {

// Holds the callback inside a function so that it is constructed on first use, whatever order the
// program's static objects start in. Until InstalaObservacao stores something it is an empty
// std::function, which tests as false; callers check that first, because calling an empty one
// throws.
AbreObservacaoFn& Observacao()
{
    static AbreObservacaoFn f;
    return f;
}

// Pairs a title shown in the filter box with the SQL column it searches, keeping the order given:
// a position in this list is the index a query later receives as e.filtro. Titles carry accents
// and are read as UTF-8; the column names are plain ASCII, so Latin-1 is enough for them.
QList<QPair<QString, QString>> Filtros(std::initializer_list<std::pair<const char*, const char*>> itens)
{
    QList<QPair<QString, QString>> r;
    for (const auto& [titulo, coluna] : itens)
        r.append({QString::fromUtf8(titulo), QString::fromLatin1(coluna)});
    return r;
}

// A filtered grid editor over one table: the base selection (with or without its own WHERE)
// and the order.
DescricaoGrade Editor(const char* classe, const char* titulo, const char* tituloLista)
{
    DescricaoGrade d;
    d.classe = QString::fromLatin1(classe);
    // A default caption; the donation and general-register screens replace it after this call.
    d.legenda = QStringLiteral("ZOV - EV");
    d.titulo = QString::fromUtf8(titulo);
    d.tituloLista = QString::fromUtf8(tituloLista);
    d.cores = CoresGrade::Linhas;
    return d;
}

// Makes the query function for a screen whose SQL changes only by its filter. temWhere must match
// the text of base, since it decides whether the filter opens a WHERE or continues one: the
// price-registration bids, with REGISTROPRECO = 'S', pass true, and the contracts, which have no
// condition, pass false.
std::function<ConsultaGrade(const EstadoGrade&)> Selecao(const DescricaoGrade& d, const QString& base, bool temWhere,
                                                         const QString& ordem)
{
    // d is captured by value because the caller's local description is gone by the time the query
    // runs. The copy holds only what was set so far: a filter column added to the original
    // afterwards would not reach AplicaFiltroGrade.
    return [d, base, temWhere, ordem](const EstadoGrade& e) {
        ConsultaGrade q;
        q.sql = base;
        AplicaFiltroGrade(d, e, q, !temWhere);
        // ORDER BY has to come last in a SELECT, so it is added after the filter has extended the
        // conditions. An empty ordem leaves the order to the database.
        if (!ordem.isEmpty())
            q.sql += QStringLiteral(" ORDER BY ") + ordem;
        return q;
    };
}

} // namespace

QStringList LinhasDadosPadrao()
{
    // The first element is a heading, the second an empty spacer and the rest one assignment each,
    // so a window can take them as lines while the fallback joins them with line feeds. They are
    // texts for display; this function sets none of the values it names.
    return {QStringLiteral("Dados Padrões de geração para o APLIC, não havendo o registro específico para as licitações: "),
            QString(), QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.ExistePrevisaoParticipant = 'N' "),
            QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.ExistePrevisaoAdesao = 'S' "),
            QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM.QtdeMaxAdesoes = '5' ")};
}

void InstalaObservacao(AbreObservacaoFn abre)
{
    // Replaces a callback installed before. Passing an empty function brings the plain message
    // back, and a screen that is already open follows the change, because its button looks the
    // callback up at each click.
    Observacao() = std::move(abre);
}

QString AjudaControleAta()
{
    // The lines are parted by carriage returns alone, and the first ends with two, which leaves a
    // blank line before the numbered conditions. The test compares the beginning of this text with
    // those characters included.
    return QStringLiteral("O Resultado do Filtro, considera as Licitações: \r\r"
                          "1. Deve haver o PDF relacionado à Licitação; \r"
                          "2. O Modelo utilizado deve estar configurado no Quelmar como 20 - Ata de Registro de Preço; \r"
                          "3. Configurar no Modelo com a marcação das opções: Ver na Lista e Imprimir por Proponente; \r"
                          "4. Deve haver o Proponente informado no PDF relacionado à Licitação ");
}

DescricaoGrade DescricaoCadastroLicitacao()
{
    DescricaoGrade d = Editor("TFrmCadastroLicitacao", "Cadastro de Licitações de Registro de Preço",
                              "Listagem de Licitações relacionados à Registro de Preço.");
    d.filtros = Filtros({{"Empresa", "EMPRESA"}, {"NumLic", "NUMLIC"}, {"ProcLic", "PROCLIC"}, {"Licit", "LICIT"}});
    const QStringList sn = {QStringLiteral("S"), QStringLiteral("N")};
    d.principal.nome = QStringLiteral("CdsLic");
    d.principal.tabela = QStringLiteral("CADLIC");
    // An entry gives the field, the title and then, when true, that the column is edited; later
    // places hold a pick list, a cut length or an input mask on the screens that need one.
    // Positions count for code that goes through the grid's model: QTDEMAXADESOES is column 5 and
    // EXISTEPREVISAOADESAO column 6.
    d.principal.colunas
        = {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa")},
           {QStringLiteral("NUMLIC"), QStringLiteral("NumLic")},
           {QStringLiteral("PROCLIC"), QStringLiteral("ProcLic")},
           {QStringLiteral("LICIT"), QStringLiteral("Licit")},
           {QStringLiteral("DATAE"), QStringLiteral("Data Emissão")},
           {QStringLiteral("QTDEMAXADESOES"), QStringLiteral("Qtde Max Adesões"), true},
           {QStringLiteral("EXISTEPREVISAOADESAO"), QStringLiteral("Existe Previsão Adesão"), true, {}, sn},
           {QStringLiteral("EXISTEPREVISAOPARTICIPANT"), QStringLiteral("Existe Previsão Participantes"), true, {}, sn}};
    // The REGISTROPRECO condition belongs to the base text, so it holds whatever the user filters
    // by. EMPRESA leads the order: bid 5 of entity 1 comes before bid 7 of entity 2.
    d.principal.consulta = Selecao(d,
                                   QStringLiteral("SELECT EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, QTDEMAXADESOES, "
                                                  "EXISTEPREVISAOADESAO, EXISTEPREVISAOPARTICIPANT FROM CADLIC "
                                                  "WHERE REGISTROPRECO = 'S'"),
                                   true, QStringLiteral("EMPRESA, NUMLIC"));
    // With a callback installed, the form is passed as owner of the window to open. Otherwise the
    // same lines and title go to a message box, so the button works without the annex layer.
    d.botoes = {{QStringLiteral("Dados Padrões"), [](TFrmEditorGrade& f) {
                     const QString titulo = QStringLiteral("Dados Padrão para geração do XML ");
                     if (Observacao())
                         Observacao()(&f, titulo, LinhasDadosPadrao());
                     else
                         MostraCaixa(LinhasDadosPadrao().join(QLatin1Char('\n')), titulo, MsgTipo::Informacao);
                 }}};
    return d;
}

// Two linked grids, contracts as master and addenda as detail, saved in two steps. A refused
// addendum therefore leaves the contract change stored: in the test CONTRATONUM becomes 00001/2026
// although the addendum's CODTCE of RECUSA is rejected in the same save.
DescricaoGrade DescricaoCadastroContrato()
{
    DescricaoGrade d
        = Editor("TFrmCadastroContrato", "Contrato e Aditivos", "Listagem de Contratos/Aditivos e códigos do TCE.");
    d.filtros = Filtros({{"Contrato", "CODIGO"}, {"Detalhado", "CONTRATONUM"}});
    d.principal.nome = QStringLiteral("CdsContrato");
    d.principal.tabela = QStringLiteral("CONTRATOS");
    // The key is selected by the query but has no entry in colunas, so the dataset carries it
    // without the grid showing it.
    d.principal.chaves = {QStringLiteral("PK_CONTRATOS")};
    d.principal.colunas = {{QStringLiteral("CODIGO"), QStringLiteral("Contrato")},
                           {QStringLiteral("CONTRATONUM"), QStringLiteral("Detalhado"), true}};
    d.principal.consulta = Selecao(d, QStringLiteral("SELECT PK_CONTRATOS, CODIGO, CONTRATONUM FROM CONTRATOS"), false,
                                   QStringLiteral("CODIGO"));
    GradeDados aditivos;
    aditivos.nome = QStringLiteral("CdsAditivo");
    aditivos.tabela = QStringLiteral("CONTRATOSADITAMENTO");
    aditivos.chaves = {QStringLiteral("PK_CONTRATOSADITAMENTO")};
    aditivos.ordenaPorTitulo = false;
    aditivos.colunas = {{QStringLiteral("CONTRATO"), QStringLiteral("Contrato")},
                        {QStringLiteral("DTLAN"), QStringLiteral("Data Lcto")},
                        {QStringLiteral("TERMO"), QStringLiteral("Aditivo")},
                        {QStringLiteral("CODTCE"), QStringLiteral("Detalhado Aditivo"), true}};
    // Reads the addenda of all contracts at once and ignores the filter state; the link below
    // narrows the grid to the current contract. An edit made under one contract thus survives a
    // move to another, and one save stores both.
    aditivos.consulta = [](const EstadoGrade&) {
        return ConsultaGrade{QStringLiteral("SELECT PK_CONTRATOSADITAMENTO, CONTRATO, DTLAN, TERMO, CODTCE "
                                            "FROM CONTRATOSADITAMENTO ORDER BY CONTRATO, DTLAN"),
                             {}};
    };
    d.detalhe = aditivos;
    // Detail field first, master field second: an addendum belongs to the contract whose CODIGO
    // equals its CONTRATO. The link goes by the contract's number, not by PK_CONTRATOS.
    d.ligacao = {{QStringLiteral("CONTRATO"), QStringLiteral("CODIGO")}};
    d.tituloDetalhe = QStringLiteral("Aditivos de Contrato");
    // Has the contracts committed before the addenda are tried. If a contract itself is refused,
    // the user sees erroMestre and the addenda are not attempted.
    d.detalheDepoisDoMestre = true;
    d.erroMestre = QStringLiteral("Erro ao Gravar o Registro do Contrato!");
    return d;
}

// Lists bids beside their documents. NUMLIC is selected without being shown, because the link
// needs it, and EXISTS rather than a join lists a bid once however many documents it has. The bid
// condition accepts a CODIF of zero, while the document query does not: a bid whose only document
// has CODIF 0 appears with an empty detail grid, the case aposFiltrar reports.
DescricaoGrade DescricaoControleAta()
{
    DescricaoGrade d = Editor("TFrmControleAta", "Controle de Atas por Proponentes",
                              "Listagem de Licitações Envolvendo Tipo de Documento ( 20 - Ata de Registro de Preço )");
    // The names carry the alias L because the filter is added to the outer SELECT, where CADLIC
    // goes by that alias.
    d.filtros = Filtros({{"Empresa", "L.EMPRESA"}, {"Licitação", "L.PROCLIC"}, {"Modalidade", "L.ESPECIETCE_NRO"}});
    d.principal.nome = QStringLiteral("CdsLicitacao");
    d.principal.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa")},
                           {QStringLiteral("PROCLIC"), QStringLiteral("Licitação")},
                           {QStringLiteral("LICIT"), QStringLiteral("Modalidade")},
                           {QStringLiteral("ESPECIETCE_NRO"), QStringLiteral("Nro Modalidade")},
                           {QStringLiteral("DATAE"), QStringLiteral("Dt.Emissão")},
                           {QStringLiteral("DTENC"), QStringLiteral("Dt.Encerramento")}};
    // The bids with a minutes document (court code 20) that names its bidder.
    d.principal.consulta
        = Selecao(d,
                  QStringLiteral("SELECT L.NUMLIC, L.EMPRESA, L.PROCLIC, L.LICIT, L.ESPECIETCE_NRO, "
                                 "L.DATAE, L.DTENC FROM CADLIC L WHERE EXISTS (SELECT 1 FROM "
                                 "DOCUMENTOS_RTF D JOIN MODELO_RTF M ON M.CODIGO = D.TIPO "
                                 "WHERE D.NUMLIC = L.NUMLIC AND M.CODIGO_TCE = '20' AND D.CODIF IS NOT NULL)"),
                  true, QStringLiteral("L.EMPRESA, L.PROCLIC"));
    GradeDados docs;
    docs.nome = QStringLiteral("CdsDocumentos");
    docs.tabela = QStringLiteral("DOCUMENTOS_RTF");
    docs.chaves = {QStringLiteral("ID_DOC")};
    docs.ordenaPorTitulo = false;
    docs.colunas = {
        {QStringLiteral("CHAVE"), QStringLiteral("Licitação")},
        {QStringLiteral("DATADOC"), QStringLiteral("Dt.Doc")},
        {QStringLiteral("CODIF"), QStringLiteral("Codif")},
        {QStringLiteral("CONTROLE_ATA_RP"), QStringLiteral("CONTROLE_ATA_RP"), true, {}, {}, 0, QStringLiteral("99999999999/9999")}};
    // CODIF <> 0 leaves out NULL as well as zero, since a comparison with NULL is not true. The
    // text names no bid: the link on NUMLIC picks the current bid's documents, by date and then by
    // ID_DOC.
    docs.consulta = [](const EstadoGrade&) {
        return ConsultaGrade{QStringLiteral("SELECT ID_DOC, NUMLIC, TIPO, CHAVE, DATADOC, CODIF, CONTROLE_ATA_RP "
                                            "FROM DOCUMENTOS_RTF WHERE CODIF <> 0 ORDER BY DATADOC, ID_DOC"),
                             {}};
    };
    d.detalhe = docs;
    d.ligacao = {{QStringLiteral("NUMLIC"), QStringLiteral("NUMLIC")}};
    d.tituloDetalhe = QStringLiteral("Documentos e Numeração das Atas");
    // Runs after the reload that follows a save as well as after the first load, so the label
    // keeps up with a number just stored. The maximum covers the table, not the filtered bids.
    // Leading zeros and a fixed width make text order agree with the numbers: 00000000010/2026
    // comes after 00000000009/2026.
    d.aposCarregar = [](TFrmEditorGrade& f) {
        QString ultimo;
        try {
            app::TFDQuery q(&f.conexao());
            q.setSQL(QStringLiteral("SELECT MAX(CONTROLE_ATA_RP) AS ULTIMO FROM DOCUMENTOS_RTF"));
            q.open();
            // When no document has a number yet, MAX gives NULL, which becomes an empty text, and
            // the label ends after the colon. A failed query ends the same way once its error has
            // been shown, so the exception does not leave the hook.
            ultimo = q.value(QStringLiteral("ULTIMO")).toStringOrEmpty();
        } catch (const std::exception& e) {
            MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        }
        f.LabInfo->setText(QStringLiteral("Último número de ata informado: ") + ultimo);
    };
    d.botoes = {{QStringLiteral(" ? "), [](TFrmEditorGrade&) { MensagemOK(AjudaControleAta(), MsgTipo::Personalizado); }}};
    d.aposFiltrar = [](TFrmEditorGrade& f) {
        // The record count covers the documents linked to the current bid, so the notice appears
        // when that bid has none even though others do. active() is asked first so that a closed
        // detail raises no notice.
        if (f.CdsDetalhe()->active() && f.CdsDetalhe()->recordCount() == 0) {
            MensagemOK(QStringLiteral("Sem Dados para Listar!"), MsgTipo::Personalizado);
            MensagemOK(AjudaControleAta(), MsgTipo::Personalizado);
        }
    };
    return d;
}

DescricaoGrade DescricaoCadastroPatrimonio()
{
    DescricaoGrade d = Editor("TFrmCadastroPatrimonio", "Cadastro do Patrimônio", "Listagem de Materiais e códigos do TCE.");
    d.filtros = Filtros({{"Grupo", "CODIGO_GRU_PAT"},
                         {"Chapa", "CHAPA_PAT"},
                         {"Descrição", "DISCR_PAT"},
                         {"Contábil", "CODIGO_CPL_PAT"},
                         {"Cód.Tribunal", "SEQ_TCE"}});
    d.principal.nome = QStringLiteral("CdsPatrimonio");
    d.principal.tabela = QStringLiteral("PT_CADPAT");
    d.principal.colunas = {{QStringLiteral("CODIGO_GRU_PAT"), QStringLiteral("Grupo")},
                           {QStringLiteral("CHAPA_PAT"), QStringLiteral("Chapa")},
                           {QStringLiteral("DISCR_PAT"), QStringLiteral("Descrição")},
                           {QStringLiteral("CODIGO_CPL_PAT"), QStringLiteral("Contábil")},
                           {QStringLiteral("SEQ_TCE"), QStringLiteral("Código Tribunal"), true}};
    // The base has no condition, so without a filter donated assets are listed here along with the
    // others; false lets the filter open the WHERE.
    d.principal.consulta = Selecao(d,
                                   QStringLiteral("SELECT CODIGO_GRU_PAT, CHAPA_PAT, DISCR_PAT, CODIGO_CPL_PAT, SEQ_TCE, "
                                                  "PK_PT_CADPAT FROM PT_CADPAT"),
                                   false, QStringLiteral("DISCR_PAT"));
    d.principal.chaves = {QStringLiteral("PK_PT_CADPAT")};
    return d;
}

DescricaoGrade DescricaoCadastroDoacao()
{
    DescricaoGrade d = Editor("TFrmCadastroDoacao", "Cadastro do Código da UG para Doações de Patrimônio",
                              "Listagem de Materiais Registrados como Doação.");
    d.legenda = QStringLiteral("Aplic - MT");
    // The fourth, empty item filters nothing.
    d.filtros = Filtros({{"Grupo", "CODIGO_GRU_PAT"}, {"Chapa", "CHAPA_PAT"}, {"Descrição", "DISCR_PAT"}, {"", ""}});
    d.principal.nome = QStringLiteral("CdsPatrimonio");
    d.principal.tabela = QStringLiteral("PT_CADPAT");
    d.principal.chaves = {QStringLiteral("PK_PT_CADPAT")};
    // CODIGOUG_DOACAO_PAT has to stay last: the whole-number rule set next is applied through
    // back(), and a column added behind it would receive the rule instead.
    d.principal.colunas = {{QStringLiteral("DATAE_PAT"), QStringLiteral("Data Patr.")},
                           {QStringLiteral("EMPRESA_PAT"), QStringLiteral("Empresa")},
                           {QStringLiteral("CODIGO_PAT"), QStringLiteral("Código")},
                           {QStringLiteral("CODIGO_GRU_PAT"), QStringLiteral("Grupo")},
                           {QStringLiteral("CHAPA_PAT"), QStringLiteral("Chapa")},
                           {QStringLiteral("DISCR_PAT"), QStringLiteral("Descrição")},
                           {QStringLiteral("CODIGOUG_DOACAO_PAT"), QStringLiteral("Código da UG Origem"), true}};
    // the donor's court unit code is a whole number, whatever type the user's table gives the column
    d.principal.colunas.back().regra = entry::RegraValor::Inteiro;
    // The same PT_CADPAT table as the asset screen, cut down to ORIG_PAT = 'D' and with the newest
    // date first: an asset dated 2026-02-05 comes before one dated 2026-01-05.
    d.principal.consulta = Selecao(d,
                                   QStringLiteral("SELECT DATAE_PAT, EMPRESA_PAT, CODIGO_PAT, CODIGO_GRU_PAT, CHAPA_PAT, "
                                                  "DISCR_PAT, CODIGOUG_DOACAO_PAT, PK_PT_CADPAT FROM PT_CADPAT "
                                                  "WHERE ORIG_PAT = 'D'"),
                                   true, QStringLiteral("DATAE_PAT DESC"));
    // The entities and their court unit codes, for reference.
    GradeDados entidades;
    entidades.nome = QStringLiteral("CdsEntidade");
    entidades.ordenaPorTitulo = false;
    // (no titles of their own: the words a user reads, not the column names)
    entidades.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("Empresa")},
                         {QStringLiteral("NOME"), QStringLiteral("Nome")},
                         {QStringLiteral("COD_TCE"), QStringLiteral("Código UG TCE")}};
    entidades.consulta = [](const EstadoGrade&) {
        return ConsultaGrade{QStringLiteral("SELECT EMPRESA, NOME, COD_TCE FROM TABEMPRESA ORDER BY EMPRESA"), {}};
    };
    // No ligacao is set, so the entities stay listed in full whichever asset is current. The grid
    // also has no tabela and no column marked for editing, as it only serves to look codes up.
    d.detalhe = entidades;
    return d;
}

DescricaoGrade DescricaoCadastroGeral()
{
    // The list title is left empty here. This description is opened from a menu item, not through
    // the manual-entry list.
    DescricaoGrade d = Editor("TFrmCadastroGeral", "Cadastro Geral", "");
    d.legenda = QStringLiteral("Cadastro Geral");
    d.filtros = Filtros({{"Nome", "NOME"}, {"Codigo", "CODIF"}, {"Identificacao", "INSMF"}, {"Situacao", "ENVIADO_TCE"}});
    d.principal.nome = QStringLiteral("CdsFornecedor");
    d.principal.tabela = QStringLiteral("DESFOR");
    d.principal.colunas
        = {{QStringLiteral("NOME"), QStringLiteral("Nome")},
           {QStringLiteral("CODIF"), QStringLiteral("Código")},
           {QStringLiteral("INSMF"), QStringLiteral("Identificação")},
           {QStringLiteral("DTCAD"), QStringLiteral("Dt.Cadastro")},
           {QStringLiteral("ENVIADO_TCE"), QStringLiteral("Já Enviado"), true, {}, {QStringLiteral("S"), QStringLiteral("N")}},
           {QStringLiteral("DOC_TIPO_XML"), QStringLiteral("Doc_tipo_xml"), true},
           {QStringLiteral("DOC_XML"), QStringLiteral("Doc_xml"), true}};
    d.principal.consulta = Selecao(d,
                                   QStringLiteral("SELECT NOME, CODIF, INSMF, DTCAD, ENVIADO_TCE, DOC_TIPO_XML, DOC_XML "
                                                  "FROM DESFOR"),
                                   false, QStringLiteral("NOME"));
    return d;
}

// Writes its own query instead of using Selecao, because two check boxes and a search through
// another table change the conditions. The units come from the caller, so building the description
// reads no file.
DescricaoGrade DescricaoCadastroMaterial(const QStringList& unidades)
{
    DescricaoGrade d
        = Editor("TFrmCadastroMaterial", "Cadastro de Materiais ",
                 "Listagem de Materiais relacionados à licitações e não referenciados códigos e unidades do TCE.");
    // The last item has no column name, and the query gives its position a meaning of its own
    // through itemLicitacao. Counted from zero, E.CADPRO is 0 and Licitação is 5, so reordering
    // this list means changing that index too.
    d.filtros = Filtros({{"Cód.Material", "E.CADPRO"},
                         {"Descrição", "E.DISC1"},
                         {"UN", "E.UNID1"},
                         {"Cód.Tribunal", "E.CADPROTCE"},
                         {"Un.Cód.Tribunal", "E.UNIDTCEFORNEC"},
                         {"Licitação", ""}});
    // The query reads these boxes by position: 0 keeps materials that occur in some bid, 1 those
    // lacking a court code or unit. Both are ticked when the screen opens.
    d.opcoes = {QStringLiteral("Somente relacionados à Licitação"), QStringLiteral("Somente Com Códigos em Branco")};
    d.principal.nome = QStringLiteral("CdsMaterial");
    d.principal.tabela = QStringLiteral("CADEST");
    d.principal.ordenaPorTitulo = false;
    d.principal.colunas = {{QStringLiteral("CADPRO"), QStringLiteral("Cód.Material")},
                           {QStringLiteral("DISC1"), QStringLiteral("Descrição")},
                           {QStringLiteral("UNID1"), QStringLiteral("UN")},
                           {QStringLiteral("CADPROTCE"), QStringLiteral("Cód.Tribunal"), true},
                           // the entry's first five characters, the court's code
                           {QStringLiteral("UNIDTCEFORNEC"), QStringLiteral("Un.Cód.Tribunal"), true, {}, unidades, 5}};
    const int itemLicitacao = 5;
    d.principal.consulta = [d, itemLicitacao](const EstadoGrade& e) {
        ConsultaGrade q;
        // The unit tested for, not joined: a unit repeated in the unit table lists a material once.
        q.sql = QStringLiteral("SELECT E.CADPRO, E.DISC1, E.UNID1, E.CADPROTCE, E.UNIDTCEFORNEC FROM CADEST E "
                               "WHERE EXISTS (SELECT 1 FROM CADUNIMEDIDA U WHERE U.SIGLA = E.UNID1)");
        const bool porLicitacao = e.filtro == itemLicitacao;
        // The first box is ignored while the search is by bid, since a typed bid number already
        // demands one. With that item chosen and no text, no bid condition is left at all, and
        // materials outside the bids appear too.
        if (!porLicitacao && e.opcoes.value(0))
            q.sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM CADPROLIC P WHERE P.CADPRO = E.CADPRO)");
        if (porLicitacao) {
            if (!e.textoFiltro.isEmpty()) {
                q.sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM CADPROLIC P JOIN CADLIC L ON L.NUMLIC = P.NUMLIC "
                                        "WHERE P.CADPRO = E.CADPRO AND L.PROCLIC LIKE :FILTRO)");
                // The text is bound as a parameter, so an apostrophe in it stays data. It may
                // match in the middle of PROCLIC: 000001 is sent as %000001% and finds 000001/26.
                q.parametros.append({QStringLiteral("FILTRO"), fb::Value(QLatin1Char('%') + e.textoFiltro + QLatin1Char('%'))});
            }
        } else {
            // The base text already ends in a WHERE condition, so the last argument Selecao passes
            // is left at its default here.
            AplicaFiltroGrade(d, e, q);
        }
        // The parentheses are needed because AND binds tighter than OR: without them a material
        // with a blank unit would be listed whatever the other conditions say. NULL and the empty
        // text both count as blank.
        if (e.opcoes.value(1))
            q.sql += QStringLiteral(" AND (E.CADPROTCE IS NULL OR E.CADPROTCE = '' OR E.UNIDTCEFORNEC IS NULL "
                                    "OR E.UNIDTCEFORNEC = '')");
        q.sql += QStringLiteral(" ORDER BY E.DISC1");
        return q;
    };
    return d;
}

DescricaoGrade DescricaoCadAgencia()
{
    DescricaoGrade d = Editor("TFrmCadAgencia", "Especificação da Agência", "Listagem de Agências Bancárias Registradas");
    d.dica = QStringLiteral("Para novas agências a serem enviadas ao APLIC, obrigatório informar nos formatos 99999999-9 "
                            "OU 9999999-99 OU 99999999-X.");
    d.principal.nome = QStringLiteral("CdsAgencia");
    d.principal.tabela = QStringLiteral("AGENCIA");
    d.principal.ordenaPorTitulo = false;
    d.principal.colunas = {{QStringLiteral("AGENCIA"), QStringLiteral("Agência")},
                           {QStringLiteral("DVAGENCIA"), QStringLiteral("DV")},
                           {QStringLiteral("NOMEAGENCIA"), QStringLiteral("Nome da Agência")},
                           {QStringLiteral("BANCO"), QStringLiteral("Banco")},
                           {QStringLiteral("DT_INSERIR"), QStringLiteral("Data de Cadastro"), true},
                           {QStringLiteral("AGENCIA_XML"), QStringLiteral("AGENCIA_XML"), true}};
    // With no filter columns or options on this screen, the query is a fixed text that ignores the
    // state and carries no parameters.
    d.principal.consulta = [](const EstadoGrade&) {
        return ConsultaGrade{QStringLiteral("SELECT AGENCIA, DVAGENCIA, NOMEAGENCIA, BANCO, DT_INSERIR, AGENCIA_XML "
                                            "FROM AGENCIA"),
                             {}};
    };
    return d;
}

DescricaoGrade DescricaoFornecedorCarona()
{
    // Built without Editor, since the caption, titles, row colours, button texts and messages are
    // this screen's own.
    DescricaoGrade d;
    d.classe = QStringLiteral("TFSAEFornecedor");
    d.legenda = QStringLiteral("Relacionamento dos Fornecedores com o Código do TCE");
    d.titulo = QStringLiteral("  Relacionamento dos Fornecedores com os Códigos do TCE");
    d.cores = CoresGrade::LinhasVerdes;
    // The search by name is the screen's one filter column.
    d.filtros = Filtros({{"Nome", "NOME"}});
    d.rotuloPesquisa = QStringLiteral("Pesquisar por Nome: ");
    d.opcoes = {QStringLiteral(" Relacionar somente fornecedores já envolvidos em Licitação de Carona")};
    d.textoGravar = QStringLiteral("&Salvar");
    d.textoFechar = QStringLiteral("&Fechar");
    d.sucesso = QStringLiteral("Informações Salvas com Sucesso!");
    // Has a refused row reported with the database's own words under the erroComDetalhe heading,
    // so the user learns why the supplier was not saved.
    d.coletaErros = true;
    d.erroComDetalhe = QStringLiteral("Não Foi Possivel Salvar o Relacionamento:");
    d.principal.nome = QStringLiteral("CdsFornecedor");
    d.principal.tabela = QStringLiteral("DESFOR");
    d.principal.colunas = {{QStringLiteral("CODIF"), QStringLiteral("Código")},
                           {QStringLiteral("NOME"), QStringLiteral("Nome")},
                           {QStringLiteral("CODIGO_SAE"), QStringLiteral("Código TCE"), true}};
    d.principal.consulta = [d](const EstadoGrade& e) {
        ConsultaGrade q;
        // The condition 1 = 1 is true for all rows and gives the two optional conditions a WHERE
        // to continue, whichever of them is present.
        q.sql = QStringLiteral("SELECT CODIF, NOME, CODIGO_SAE FROM DESFOR WHERE 1 = 1");
        AplicaFiltroGrade(d, e, q);
        // IN lists a supplier once however many bids name it. Bids with no CODIF_ORGAO_CARONA add
        // only NULLs to the subquery, and those match no supplier.
        if (e.opcoes.value(0))
            q.sql += QStringLiteral(" AND CODIF IN (SELECT L.CODIF_ORGAO_CARONA FROM CADLIC L)");
        q.sql += QStringLiteral(" ORDER BY NOME");
        return q;
    };
    return d;
}

// Keeps code and name apart until the sort is done, because sorting the finished entries, which
// begin with the code, would order them by code.
QStringList UnidadesDoTribunal(const QString& pastaAplic)
{
    QList<QPair<QString, QString>> unidades;
    try {
        // Reading the file, finding both fields and collecting the rows share one try, so a
        // failure part of the way gives an empty list and not a partial one.
        const DataPacket p = loadPacketFile(QDir(pastaAplic).filePath(QStringLiteral("UNIDADE_FORNECIMENTO.XML")));
        const int codigo = p.requireField(QStringLiteral("UNDFRN_CODIGO"));
        const int nome = p.requireField(QStringLiteral("UNDFRN_DESCRICAO"));
        // The code is padded on the left with zeros: 1 becomes 00001 and 2091 becomes 02091.
        // Padding does not shorten a code that is already longer.
        for (int r = 0; r < p.rowCount(); ++r)
            unidades.append({p.value(r, codigo).toString().trimmed().rightJustified(5, QLatin1Char('0')),
                             p.value(r, nome).toString().trimmed()});
    } catch (const std::exception&) {
        return {};
    }
    // Portuguese collation places accented names among their unaccented neighbours, which
    // comparing character codes would not. The stable sort keeps units of equal name in file
    // order.
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    std::stable_sort(unidades.begin(), unidades.end(),
                     [&ordem](const auto& a, const auto& b) { return ordem.compare(a.second, b.second) < 0; });
    QStringList r;
    // The code has to come first, because the materials column stores only the first five
    // characters of the chosen entry: from 00001, a tab and UNIDADE it keeps 00001.
    for (const auto& [codigo, nome] : unidades)
        r << codigo + QLatin1Char('\t') + nome + QStringLiteral("\t\t\t\t");
    return r;
}

namespace {

// Asks the main form for the court program's folder. The form is looked up by name among the
// created objects; qobject_cast gives null for a missing object or one of another type, and the
// result is then an empty path.
QString PastaAplic()
{
    auto* f = qobject_cast<app::TFrmPrincipalOV8*>(app::OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

// Takes a function and not a finished description, so that each opening starts from a fresh one.
// The function is copied into the registered lambda, which outlives this call.
void RegistraTela(const QString& classe, std::function<DescricaoGrade()> descricao)
{
    app::ui::RegistraTelaManual(classe, [descricao](QWidget* dono) -> QWidget* {
        ContextoGrade c;
        // Without a program context no form is created, and the null result is how the caller
        // learns that nothing opened.
        if (!ContextoDoPrograma(c))
            return nullptr;
        return new TFrmEditorGrade(descricao(), c, dono);
    });
}

} // namespace

// Registers seven screens under the same class names their descriptions carry in classe; the two
// menu items go through registraModal instead.
void RegistraEditoresCodigo()
{
    RegistraTela(QStringLiteral("TFrmCadastroLicitacao"), DescricaoCadastroLicitacao);
    RegistraTela(QStringLiteral("TFrmCadastroContrato"), DescricaoCadastroContrato);
    RegistraTela(QStringLiteral("TFrmControleAta"), DescricaoControleAta);
    RegistraTela(QStringLiteral("TFrmCadastroPatrimonio"), DescricaoCadastroPatrimonio);
    RegistraTela(QStringLiteral("TFrmCadastroDoacao"), DescricaoCadastroDoacao);
    RegistraTela(QStringLiteral("TFrmCadAgencia"), DescricaoCadAgencia);
    RegistraTela(QStringLiteral("TFSAEFornecedor"), DescricaoFornecedorCarona);
    using app::AcoesMenuPrincipal;
    AcoesMenuPrincipal::registraModal(QStringLiteral("Cad.Geral"), [](QWidget* pai) {
        ContextoGrade c;
        if (!ContextoDoPrograma(c))
            return;
        // The form lives on the stack: exec returns when it is closed, and it is destroyed on
        // leaving the lambda, whereas the screens of the manual-entry list are created with new
        // and handed back.
        TFrmEditorGrade f(DescricaoCadastroGeral(), c, pai);
        f.exec();
    });
    AcoesMenuPrincipal::registraModal(QStringLiteral("Materiais"), [](QWidget* pai) {
        ContextoGrade c;
        if (!ContextoDoPrograma(c))
            return;
        // The units are read at each click, after the context check, so a file replaced between
        // two openings is picked up the next time. An unreadable file only leaves the unit list
        // empty; the screen still opens.
        TFrmEditorGrade f(DescricaoCadastroMaterial(UnidadesDoTribunal(PastaAplic())), c, pai);
        f.exec();
    });
}

} // namespace orvek::tools
