/*
 * Builds a family of pension-fund data-entry screens from a table of descriptors, so one form
 * class serves them all. montaTelas fills the table once; the form's constructor turns each
 * described field into a control, binds it to the screen's client dataset and files it in
 * m_controles under its column name, which is how tests, lookups and file names find it later.
 * Showing the form fetches the court's folder, loads the lists kept there and redraws the row.
 * While editing, handlers write choices into the dataset. Confirmar then runs the field tests,
 * stamps the exercise and sends the attached file, in that order.
 */
#include "entry/pension/ui/frmrppsdocumento.h"
#include "entry/pension/ui/frmselinvestimentos.h"

#include "entry/pension/investimento.h"
#include "entry/pension/nomedocumento.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/ui/modoformulario.h"
#include "docflow/udmintegra.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

#include <algorithm>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Callers give the heading first and the column second, while DataSetColumn takes them the other
// way round. The heading goes through fromUtf8 because it holds accented letters; column names are
// plain ASCII.
DataSetColumn col(const char* titulo, const char* campo)
{
    return DataSetColumn{QLatin1String(campo), QString::fromUtf8(titulo), QString(), false};
}

// The column name c is the key of the whole form: the control is filed under it, and tests and
// lookups name it again. An empty itens makes a Mes field fall back to mesesCarga. A refaz names
// another field of the same screen whose combo is refilled whenever this one gets a code.
CampoDoc campo(const char* rotulo, const char* c, ControleDoc tipo, const char* nome, const QStringList& itens = {},
               const char* refaz = "")
{
    return CampoDoc{QString::fromUtf8(rotulo), QLatin1String(c), tipo, QLatin1String(nome), itens, QLatin1String(refaz)};
}

// A column and the message shown when its control is blank. testa goes through these pairs in list
// order and stops at the first blank one, so the order of a list decides what the user is asked
// for first.
QPair<QString, QString> teste(const char* c, const char* mensagem)
{
    return {QLatin1String(c), QString::fromUtf8(mensagem)};
}

// Gives 14 entries: the two special periods 00 and 99, then 01 to 12. The same strings are shown
// and stored, so a row holding "3" instead of "03" would match no entry here.
QStringList mesesCarga()
{
    QStringList l{QStringLiteral("00"), QStringLiteral("99")};
    // Width 2 padded with zeros: 3 becomes "03" and 12 stays "12".
    for (int m = 1; m <= 12; ++m)
        l << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return l;
}

// The position of an item matters as well as its text. escolheCodigo reads the code from the start
// of the item, and mostraCodigos selects item codigo - 1, so "3 - Trimestre" has to stand at index
// 2.
QStringList trimestres()
{
    return {QStringLiteral("1 - Trimestre"), QStringLiteral("2 - Trimestre"), QStringLiteral("3 - Trimestre"),
            QStringLiteral("4 - Trimestre")};
}

// The year, the month and the document number of the row's own fields.
QStringList fontesAnoMesNumero(const TFrmRPPSDocumento& f)
{
    // Reads what is typed in the controls, not the stored row, so the name follows an edit still
    // in progress. nomeDocumento takes the three parts by position, so year, month and number must
    // keep this order.
    return {f.texto(QStringLiteral("ANO")), f.texto(QStringLiteral("MES")), f.texto(QStringLiteral("NUMDOC"))};
}

// One block per screen, each copied into the list when finished. The functions put into the
// descriptors capture nothing local and reach the form through their argument, so they stay valid
// after this function returns. A new screen needs its own classe, since the lookup by class stops
// at the first match.
QList<TelaDocumento> montaTelas()
{
    using C = ControleDoc;
    QList<TelaDocumento> t;

    TelaDocumento pol;
    // The class name is the screen's identity: it becomes the form's object name, the name it is
    // registered under and the key of TelaDocumentoPorClasse.
    pol.classe = QStringLiteral("TFrmRPPSPol");
    pol.menu = QStringLiteral("18.04");
    pol.legenda = QStringLiteral("ZOV - EV ");
    pol.titulo = QStringLiteral("Digitação do RPPS Política Anual de Investimento- [ RPPS_POLITICA_ANUAL_INVEST.XML ]");
    // Name of the dataset asked for in RegistraTelasDocumentoRPPS when the screen is created.
    pol.cds = QStringLiteral("CDSRPPSPol");
    // Rows are laid out in this order. The empty last item of TIPODOC can be clicked but stores
    // nothing, because escolheCodigo ignores blank items; it does not clear a code already in the
    // row.
    pol.campos = {campo("Mês", "MES", C::Mes, "DBComboBox1"),
                  campo("Ano", "ANO", C::Ano, "DBEdit5"),
                  campo("Tipo Doc", "TIPODOC", C::Codigo, "ComboTipoDoc",
                        {QStringLiteral("1 - Política Anual"), QStringLiteral("2 - Revisão da Política Anual"), QString()}),
                  campo("Data Documento", "DATADOC", C::Data, "DbDataDoc"),
                  campo("Nro.Doc.", "NUMDOC", C::Texto, "DbNumDoc"),
                  campo("Nome do Documento", "NOMEARQ", C::Arquivo, "DbNOMEARQ")};
    // The document date is required by the table; it is asked for here, in the screen's words,
    // rather than by the engine's refusal at the post.
    pol.testes = {teste("ENTIDADE", "Campo Entidade Obrigatório!"), teste("MES", "Campo Mês Obrigatório!"),
                  teste("ANO", "Campo Ano Obrigatório!"), teste("TIPODOC", "Tipo de Documento Obrigatório!"),
                  teste("DATADOC", "Campo Data Documento Obrigatório!")};
    pol.colunas
        = {col("Código", "CODIGO"),    col("Entidade", "ENTIDADE"),       col("Mês", "MES"),          col("Ano", "ANO"),
           col("Tipo Doc", "TIPODOC"), col("Nome do Arquivo", "NOMEARQ"), col("Tipo", "TPARQDIGITAL")};
    pol.prefixo = QStringLiteral("PAINV_");
    // The longest name accepted, extension included. nomeDocumento refuses a longer one before a
    // file is attached.
    pol.largura = 22;
    // Year and month come from DATADOC, not from the MES and ANO fields. A row entered for month
    // 01 with a document dated in March is therefore named after March.
    pol.fontesNome = [](const TFrmRPPSDocumento& f) {
        const QString data = f.texto(QStringLiteral("DATADOC"));
        return QStringList{AnoDaData(data), MesDaData(data), f.texto(QStringLiteral("NUMDOC"))};
    };
    t.append(pol);

    TelaDocumento aval;
    aval.classe = QStringLiteral("TFrmRPPSAval");
    aval.menu = QStringLiteral("18.05");
    aval.legenda = QStringLiteral("ZOV - EV");
    aval.titulo = QStringLiteral(
        "Digitação do RPPS Avaliação Trimestral e Semestral dos Investimentos - [ RPPS_REL_AVALIACAO_INVEST.XML ]");
    aval.cds = QStringLiteral("CDSRPPSAval");
    // TIPOPER must come before PERREF. mostraCodigos walks this list in order, and TIPOPER refills
    // the PERREF combo and leaves it unselected; were PERREF shown first, its selection would be
    // wiped right after.
    aval.campos = {campo("Mês", "MES", C::Mes, "DBComboBox1"),
                   campo("Ano", "ANO", C::Ano, "DBEdit5"),
                   campo("Tipo de Período", "TIPOPER", C::Codigo, "ComboTipoPer",
                         {QStringLiteral("1 - Trimestral"), QStringLiteral("2 - Semestral"), QString()}, "PERREF"),
                   campo("Nro.Doc.", "NUMDOC", C::Texto, "DbNumDoc"),
                   campo("Nome do Documento ( RAINV_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "DbNOMEARQ"),
                   campo("Período de Referência", "PERREF", C::Codigo, "ComboPerRef", trimestres())};
    aval.testes = {teste("ENTIDADE", "Campo Entidade Obrigatório!"), teste("MES", "Campo Mês Obrigatório!"),
                   teste("ANO", "Campo Ano Obrigatório!"), teste("TIPOPER", "Tipo de Período Obrigatório!"),
                   teste("PERREF", "Período de Referência Obrigatório!")};
    aval.colunas = {col("Código", "CODIGO"),
                    col("Entidade", "ENTIDADE"),
                    col("Mês", "MES"),
                    col("Ano", "ANO"),
                    col("Tipo Per", "TIPOPER"),
                    col("Ref.", "PERREF"),
                    col("Nome do Arquivo", "NOMEARQ"),
                    col("Tipo", "TPARQDIGITAL")};
    aval.prefixo = QStringLiteral("RAINV_");
    // RAINV_AAAAMM_99999.PDF counts 6 + 6 + 1 + 5 + 4 = 22 characters, so a number of more than
    // five digits no longer fits.
    aval.largura = 22;
    // The year is cut to four characters and the month to two, so extra text in those controls
    // cannot shift the later parts of the name.
    aval.fontesNome = [](const TFrmRPPSDocumento& f) {
        return QStringList{f.texto(QStringLiteral("ANO")).left(4), f.texto(QStringLiteral("MES")).left(2),
                           f.texto(QStringLiteral("NUMDOC"))};
    };
    // No field of this screen reads one of the court's tables, so without this flag showEvent
    // would not ask for the court's folder.
    aval.pedePastaAoMostrar = true;
    // Code 1 gives the four quarters and any other code the two half-years. The field name is
    // ignored because this screen has a single dependent combo. Both lists number their items from
    // 1, as mostraCodigos needs.
    aval.itensDependentes = [](const QString&, int tipoPeriodo) {
        return tipoPeriodo == 1 ? trimestres() : QStringList{QStringLiteral("1 - Semestre"), QStringLiteral("2 - Semestre")};
    };
    t.append(aval);

    TelaDocumento res;
    res.classe = QStringLiteral("TFrmRPPSReserva");
    res.menu = QStringLiteral("18.07");
    res.legenda = QStringLiteral("ZOV - EV");
    res.titulo = QStringLiteral("Reservas Constituídas para Custear o RPPS - Carga Inicial");
    res.cds = QStringLiteral("cdsrppsReserva");
    // Here the month is typed rather than chosen, so MES is bound with the rule for months and a
    // wrong value stays visible. NUMATA has its own format, applied on leaving the edit and again
    // by testa.
    res.campos = {campo("Núm. da ata do conselho curador ( 99999999999/AAAA )", "NUMATA", C::Ata, "DbNumAta"),
                  campo("Exercício que se refere a reserva constituída", "ANORESERVA", C::Ano, "DbAnoReserva"),
                  campo("Valor da Reserva", "VALORRESERVA", C::Valor, "DbValorReserva"),
                  campo("Ano", "ANO", C::Ano, "DbAno"),
                  campo("Mês", "MES", C::MesDigitado, "DbMes"),
                  campo("Nº Documento", "NUMDOC", C::Texto, "DbNumDoc"),
                  campo("Nome do Documento ( RESC_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "DbNOMEARQ")};
    // The order is not that of the screen: entity, month and year are asked for first, although
    // the minutes number is the first field shown.
    res.testes = {teste("ENTIDADE", "Campo Entidade Obrigatório!"),
                  teste("MES", "Campo Mês Obrigatório!"),
                  teste("ANO", "Campo Ano Obrigatório!"),
                  teste("NUMATA", "Campo Num. da Ata do Conselho Curador Obrigatório!"),
                  teste("ANORESERVA", "Campo Exercício que se refere a reserva constituída Obrigatório!"),
                  teste("VALORRESERVA", "Campo Valor da Reserva Obrigatório!"),
                  teste("NUMDOC", "Campo Nº do Documumento Obrigatório!"),
                  teste("NOMEARQ", "Campo Nome do Arquivo PDF Obrigatório!")};
    res.colunas = {col("Código", "CODIGO"),
                   col("Entidade", "ENTIDADE"),
                   col("Mês", "MES"),
                   col("Ano", "ANO"),
                   col("Nº da Reserva", "NUMATA"),
                   col("Ano Reserva", "ANORESERVA"),
                   col("Valor", "VALORRESERVA"),
                   col("Nº Doc", "NUMDOC"),
                   col("Nome Documento", "NOMEARQ"),
                   col("Tipo", "TPARQDIGITAL")};
    res.prefixo = QStringLiteral("RESC_");
    // RESC_AAAAMM_99999.PDF is 5 + 6 + 1 + 5 + 4 = 21 characters.
    res.largura = 21;
    res.fontesNome = fontesAnoMesNumero;
    t.append(res);

    TelaDocumento doc;
    doc.classe = QStringLiteral("TFrmRPPSInvestDoc");
    doc.menu = QStringLiteral("18.02");
    doc.legenda = QStringLiteral("ZOV - EV");
    doc.titulo = QStringLiteral("Digitação do RPPS Investimento Documento");
    doc.cds = QStringLiteral("CDSInvestDoc");
    // With no entity column the constructor leaves out the entity row and its lookup, so no test
    // of this screen may name ENTIDADE.
    doc.campoEntidade.clear();
    {
        // The row stores the investment's internal code although users know it by its number, so
        // the lookup lists both.
        CampoDoc inv = campo("Número do Investimento", "CODIGOINVEST", C::Pesquisa, "DbCodigoInvest");
        inv.pesquisa.titulo = QStringLiteral("Pesquisar Investimentos");
        inv.pesquisa.sql = QStringLiteral("SELECT Codigo, Num_Invest FROM ZOVEV_INVEST ORDER BY Num_Invest");
        // nomeNaLista and mostraRotulosDaLinha read a column called NOME and bind one parameter
        // called VALOR. Each confere statement has to provide both, hence the alias.
        inv.pesquisa.confere = QStringLiteral("SELECT NUM_INVEST AS NOME FROM ZOVEV_INVEST WHERE CODIGO = :VALOR");
        inv.pesquisa.coluna = QStringLiteral("CODIGO");
        // Limits the edit to digits and binds the code as a number in the check.
        inv.pesquisa.numerico = true;
        // Leaving the edit empty opens no lookup; the blank is caught by the test at Confirmar.
        inv.pesquisa.pesquisaSeVazio = false;
        // No name is written beside the code. nomeNaLista then returns an empty string for a code
        // that exists, which is still different from the missing value it returns for one that
        // does not.
        inv.pesquisa.mostraNome = false;
        CampoDoc tipo = campo("Tipo de Investimento", "TIPODOC", C::Codigo, "ComboTipoDoc");
        // The combo is created empty; carregaItensTribunal fills it from this file each time the
        // form is shown by the program.
        tipo.itensTribunal
            = {QStringLiteral("TIPO_DOCUMENTO_DIVERSO.XML"), QStringLiteral("TDD_CODIGO"), QStringLiteral("TDD_DESCRICAO")};
        // The number of leading characters of an item that hold its code. Items are written with
        // the code at this width and escolheCodigo reads the same width back: "007 - ..." gives
        // "007", stored as 7. Changing one side alone would store wrong codes.
        tipo.larguraCodigo = 3;
        doc.campos = {inv, tipo, campo("Data Documento", "DATADOC", C::Data, "DbDataDoc"),
                      campo("Nro Doc", "NUMDOC", C::Texto, "DbNumDoc"),
                      campo("Nome do Documento ( INVDOC_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "DbNOMEARQ")};
    }
    // the type is refused by the table's required column, not by a test of the screen
    doc.testes = {teste("CODIGOINVEST", "Campo Investimento Obrigatório!"), teste("DATADOC", "Campo Data Obrigatório!")};
    doc.colunas = {col("Código", "CODIGO"),    col("Invest.", "CODIGOINVEST"), col("Tipo Doc", "TIPODOC"),
                   col("Data Doc", "DATADOC"), col("Nome Arq", "NOMEARQ"),     col("Tipo", "TPARQDIGITAL")};
    doc.prefixo = QStringLiteral("INVDOC_");
    // INVDOC_AAAAMM_99999.PDF is 7 + 16 = 23 characters.
    doc.largura = 23;
    // This screen has no year or month field, so the document date is the one source for both.
    doc.fontesNome = [](const TFrmRPPSDocumento& f) {
        const QString data = f.texto(QStringLiteral("DATADOC"));
        return QStringList{AnoDaData(data), MesDaData(data), f.texto(QStringLiteral("NUMDOC"))};
    };
    t.append(doc);

    TelaDocumento resp;
    resp.classe = QStringLiteral("TFrmRPPSResp");
    resp.menu = QStringLiteral("18.06");
    resp.legenda = QStringLiteral("ZOV - EV");
    resp.titulo = QStringLiteral("Responsável pela Gestão dos Recursos do RPPS - [ RPPS_RESPONSAVEL_INVESTIMENTO.XML ]");
    resp.cds = QStringLiteral("CDSRPPSResp");
    {
        CampoDoc pessoa = campo("Responsável", "PESS_MATRICULA", C::Pesquisa, "DbResponsavel");
        // The last value leaves the code as text: the edit takes letters too and the check binds a
        // string. The switches after it keep their defaults.
        pessoa.pesquisa = {QStringLiteral("Pesquisar Responsável "),
                           QStringLiteral("SELECT PESS_MATRICULA ,NOME FROM ZOVEV_RESP ORDER BY PESS_MATRICULA"),
                           QStringLiteral("SELECT NOME FROM ZOVEV_RESP WHERE PESS_MATRICULA = :VALOR"),
                           QStringLiteral("PESS_MATRICULA"), false};
        CampoDoc instituicao = campo("Instituição Certificadora", "CODIF", C::Pesquisa, "DbCodif");
        // The list renames codif to codigo, so the chosen row is read by CODIGO although the value
        // goes into CODIF. List and check both limit the supplier type to '01', so a code picked
        // from the list also passes the check.
        instituicao.pesquisa
            = {QStringLiteral("Pesquisar Fornecedor "),
               QStringLiteral("select d.codif as codigo, d.nome, d.insmf as CNPJ, d.ender as endereco, d.cep, d.cepci as "
                              "cidade, d.uf  from desfor d where codtip = '01' ORDER BY 1"),
               QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :VALOR AND CODTIP = '01'"), QStringLiteral("CODIGO"),
               true};
        // Fields with habilitaCom share a single panel, and the form remembers the controlling
        // column of the first one alone. All such fields of one screen must therefore name the
        // same column.
        instituicao.habilitaCom = QStringLiteral("POSSUICERT");
        CampoDoc validade = campo("Validade do Certificado", "DATAVALCERT", C::Data, "DbDataValCert");
        validade.habilitaCom = QStringLiteral("POSSUICERT");
        CampoDoc numero = campo("Nro Doc", "NUMDOC", C::Texto, "DbNumDoc");
        numero.habilitaCom = QStringLiteral("POSSUICERT");
        CampoDoc nome = campo("Nome do Documento ( RESPINV_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "DbNOMEARQ");
        nome.habilitaCom = QStringLiteral("POSSUICERT");
        resp.campos = {pessoa,
                       campo("Mês", "MES", C::Mes, "DBComboBox1"),
                       campo("Ano", "ANO", C::Ano, "DbAno"),
                       campo("Possui Certificado", "POSSUICERT", C::SimNao, "RgPossuiCert"),
                       instituicao,
                       validade,
                       numero,
                       nome};
    }
    // Used in place of the plain test list because the required fields depend on the certificate
    // choice. The institution is not among them: a row with a certificate can be stored without
    // it.
    resp.testesProprios = [](TFrmRPPSDocumento& f) {
        if (f.emBranco(QStringLiteral("ENTIDADE")))
            return f.pede(QStringLiteral("Campo Entidade Obrigatório!"), QStringLiteral("ENTIDADE"));
        if (f.emBranco(QStringLiteral("MES")))
            return f.pede(QStringLiteral("Campo Mês Obrigatório!"), QStringLiteral("MES"));
        // The choice is made of radio buttons, which emBranco never reports as blank, so an
        // unanswered question has to be seen through the empty text.
        const QString possui = f.texto(QStringLiteral("POSSUICERT"));
        if (possui.isEmpty())
            return f.pede(QStringLiteral("Possui Certificado Obrigatório!"), QStringLiteral("POSSUICERT"));
        if (possui == QLatin1String("S")) {
            if (f.emBranco(QStringLiteral("DATAVALCERT")))
                return f.pede(QStringLiteral("Validade do Certificado Obrigatório!"), QStringLiteral("DATAVALCERT"));
            if (f.emBranco(QStringLiteral("NUMDOC")))
                return f.pede(QStringLiteral("Nº do Documento Obrigatório!"), QStringLiteral("NUMDOC"));
            if (f.emBranco(QStringLiteral("NOMEARQ")))
                return f.pede(QStringLiteral("Nome do Documento Obrigatório!"), QStringLiteral("NOMEARQ"));
        } else {
            // without a certificate these say nothing; the institution and a stored file stay
            for (const char* c : {"DATAVALCERT", "NUMDOC", "NOMEARQ"})
                f.dataSet()->setValue(QLatin1String(c), fb::Value());
        }
        if (f.emBranco(QStringLiteral("ANO")))
            return f.pede(QStringLiteral("Ano Obrigatório!"), QStringLiteral("ANO"));
        return true;
    };
    // A new row starts without a certificate. The value goes into the dataset alone;
    // aoEntrarEdicao then redraws the buttons and leaves the certificate panel disabled.
    resp.aoIncluir = [](TClientDataSet& cds) { cds.setValue(QStringLiteral("POSSUICERT"), QStringLiteral("N")); };
    resp.colunas = {col("Código", "CODIGO"),
                    col("Responsável", "PESS_MATRICULA"),
                    col("Entidade", "ENTIDADE"),
                    col("Mês", "MES"),
                    col("Ano", "ANO"),
                    col("Certificado", "POSSUICERT"),
                    col("Validade", "DATAVALCERT"),
                    col("Nº Doc", "NUMDOC"),
                    col("Nome Arquivo", "NOMEARQ"),
                    col("Tipo", "TPARQDIGITAL"),
                    col("Inst. Certificadora", "CODIF")};
    resp.prefixo = QStringLiteral("RESPINV_");
    // RESPINV_AAAAMM_99999.PDF is 8 + 16 = 24 characters.
    resp.largura = 24;
    resp.fontesNome = fontesAnoMesNumero;
    t.append(resp);

    TelaDocumento adm;
    adm.classe = QStringLiteral("TFrmRPPSAdm");
    adm.menu = QStringLiteral("18.08");
    adm.legenda = QStringLiteral("ZOV - EV");
    adm.titulo = QStringLiteral("RPPS Despesas Administrativas - [ RPPS_DESPESAS_ADMINISTRATIVAS.XML ]");
    adm.cds = QStringLiteral("CDSRPPSAdm");
    // The entity column has another name in this table. The entity edit is filed under it, so the
    // tests below must ask for EMPRESA.
    adm.campoEntidade = QStringLiteral("EMPRESA");
    {
        // This table keeps months as "1" to "12", with no leading zero and no 00 or 99. Giving the
        // items explicitly also drops the hint that explains those two.
        QStringList meses;
        for (int m = 1; m <= 12; ++m)
            meses << QString::number(m);
        CampoDoc mes = campo("Mês de Competência", "MES", C::Mes, "ComboMes", meses);
        // The codes come from an XML table in the court's folder, not from the database, so this
        // lookup has a file and two column names where others have SQL.
        CampoDoc base = campo("Base de Cálculo da Despesa ADM", "BASE_CALCULO", C::Tribunal, "dbBaseCalculo");
        base.pesquisa.titulo = QStringLiteral("T.I. BASE DE CALCULO DESPESAS ADM");
        base.pesquisa.arquivo = QStringLiteral("BASE_CALCULO_DESPESA_ADM.XML");
        base.pesquisa.coluna = QStringLiteral("BCDA_CODIGO");
        base.pesquisa.colunaNome = QStringLiteral("BCDA_DESCRICAO");
        adm.campos
            = {mes, base,
               campo("Total das remunerações, proventos e pensões dos segurados vinculados ao RPPS, relativo ao exercício "
                     "financeiro anterior",
                     "VALOR", C::Valor, "dbvalor"),
               campo("Percentual Taxa de Administração", "TAXAADM", C::Valor, "DbTaxaAdm"),
               campo("Nome do Arquivo para o TCE ( Exemplo: DA_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "dbNOMEARQ")};
    }
    // The document is required for one value of the base alone, which a plain list of tests cannot
    // express.
    adm.testesProprios = [](TFrmRPPSDocumento& f) {
        if (f.emBranco(QStringLiteral("EMPRESA")))
            return f.pede(QStringLiteral("Campo Entidade Obrigatório!"), QStringLiteral("EMPRESA"));
        if (f.emBranco(QStringLiteral("MES")))
            return f.pede(QStringLiteral("Campo Competência Obrigatório!"), QStringLiteral("MES"));
        if (f.emBranco(QStringLiteral("BASE_CALCULO")))
            return f.pede(QStringLiteral("Campo Base de Cálculo da Despesa Obrigatório!"), QStringLiteral("BASE_CALCULO"));
        // only the first base asks for the document
        if (f.texto(QStringLiteral("BASE_CALCULO")) == QLatin1String("1")
            && f.texto(QStringLiteral("NOMEARQ")).trimmed().isEmpty()) {
            MensagemOK(QStringLiteral("Arquivo Digital Obrigatório!!!"), MsgTipo::Aviso);
            // The name edit may be disabled, so the focus moves there just when it can be taken.
            if (QWidget* w = f.controle(QStringLiteral("NOMEARQ")); w && w->isEnabled())
                w->setFocus();
            return false;
        }
        return true;
    };
    adm.colunas = {col("Entidade", "EMPRESA"),
                   col("Exercício", "EXERCICIO"),
                   col("Competência", "MES"),
                   col("Base de Cálculo", "BASE_CALCULO"),
                   col("Valor", "VALOR"),
                   col("% Adm.", "TAXAADM"),
                   col("Arquivo Digital", "NOMEARQ")};
    // Not a field on the screen: validacoes writes the open exercise into it after the tests pass,
    // on new and altered rows alike.
    adm.campoExercicio = QStringLiteral("EXERCICIO");
    adm.prefixo = QStringLiteral("DA_");
    // DA_AAAAMM_99999.PDF is 3 + 16 = 19 characters.
    adm.largura = 19;
    adm.mantemDocumentoDoBanco = true;
    // The name is built from the exercise, the month and the code of the calculation base, this
    // row having no document number. With exercise 2024, month 3 and base 1 the parts are "2024",
    // "3" and "1". An exercise of "0" counts as none.
    adm.fontesNome = [](const TFrmRPPSDocumento& f) {
        const QString ex = f.exercicio().trimmed();
        return QStringList{ex.isEmpty() || ex == QLatin1String("0") ? QString() : ex, f.texto(QStringLiteral("MES")),
                           f.texto(QStringLiteral("BASE_CALCULO"))};
    };
    t.append(adm);

    TelaDocumento rent;
    rent.classe = QStringLiteral("TFrmRPPSRentab");
    rent.menu = QStringLiteral("18.09");
    rent.legenda = QStringLiteral("ZOV - EV");
    rent.titulo = QStringLiteral("RPPS Rentabilidade da carteira de Investimentos");
    rent.cds = QStringLiteral("CDSRPPSRentab");
    rent.campoEntidade = QStringLiteral("EMPRESA");
    // No field of this screen is a file, so the form creates no attachment helper and validacoes
    // ends with the exercise.
    rent.campos = {
        campo("Informar o percentual líquido de meta de rentabilidade da carteira de investimentos do RPPS projetado na Política de "
              "Investimentos, referente ao exercício anterior.",
              "PERCMETA", C::Valor, "DbPercMeta"),
        campo("Informar o percentual líquido de meta de rentabilidade da carteira de investimentos do RPPS projetado na Política de "
              "Investimentos, referente ao exercício da carga.",
              "PERCMETALIQ", C::Valor, "DbPercMetaLiq"),
        campo("Informar o percentual de rentabilidade real(já deduzido dos índices de inflação previstos na política de "
              "investimentos, como IPCA ou INPC) da carteira total de investimentos do RPPS, referente ao exercício anterior.",
              "PERCRENTAB", C::Valor, "DbPercRentab")};
    rent.testes = {teste("EMPRESA", "Campo Entidade Obrigatório!")};
    rent.colunas = {col("EMPRESA", "EMPRESA"), col("EXERCICIO", "EXERCICIO"), col("PERCMETA", "PERCMETA"),
                    col("PERCMETALIQ", "PERCMETALIQ"), col("PERCRENTAB", "PERCRENTAB")};
    rent.campoExercicio = QStringLiteral("EXERCICIO");
    t.append(rent);

    TelaDocumento inv;
    inv.classe = QStringLiteral("TFrmRPPSInvestRentab");
    inv.menu = QStringLiteral("18.15");
    inv.legenda = QStringLiteral("ZOV - EV");
    inv.titulo = QStringLiteral("Digitação do RPPS Investimento Rentabilidade");
    inv.cds = QStringLiteral("CdsInvestRentab");
    inv.campoEntidade.clear();
    // The code of the investment is the row's own CODIGO. confereInvestimento looks for its edit
    // under that fixed name, and aoEntrarEdicao gives the focus to PERCRENTAB by name, so renaming
    // either column here breaks those two.
    inv.campos = {campo("Investimento", "CODIGO", C::Investimento, "DbCodigo"),
                  campo("Percentual de rentabilidade do Exercício Anterior", "PERCRENTAB", C::Valor, "DbPercRentab")};
    // the row is its investment's: none is stored without one
    inv.testes = {teste("CODIGO", "Campo Investimento Obrigatório!")};
    // The number and type of the investment are shown in the grid but have no controls; they are
    // not entered here.
    inv.colunas
        = {col("CODIGO", "CODIGO"), col("PERCRENTAB", "PERCRENTAB"), col("NUM_INVEST", "NUM_INVEST"), col("TIPO", "TIPO")};
    t.append(inv);

    // The older way of entering investments and their movements, one table at a time.
    const QStringList taxas{QStringLiteral("1 - Sim em %"), QStringLiteral("2 - Sim em R$"), QStringLiteral("3 - Não")};
    const QStringList codigosTaxa{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const QStringList simNao{QStringLiteral("Sim"), QStringLiteral("Não")};
    const QStringList sn{QStringLiteral("S"), QStringLiteral("N")};
    // Mes is used here for its binding, not for months: it shows one list and stores another, so
    // "Sim" is kept as "S". The object name is set afterwards because it is made from the column
    // name.
    auto lista = [](const char* rotulo, const char* c, const QStringList& itens, const QStringList& valores) {
        CampoDoc l = campo(rotulo, c, C::Mes, "", itens);
        l.nome = QStringLiteral("cb") + l.campo;
        l.valores = valores;
        return l;
    };
    // A supplier lookup for a given column. The name comes from the SELECT's own NOME column,
    // which is what pesquisa reads when no other name column is given.
    auto fornecedor = [](const char* rotulo, const char* c) {
        CampoDoc f = campo(rotulo, c, C::Pesquisa, "");
        f.nome = QStringLiteral("db") + f.campo;
        f.pesquisa.titulo = QStringLiteral("Pesquisar Fornecedor ");
        f.pesquisa.sql = QStringLiteral("SELECT * FROM DESFOR WHERE CODTIP = '01' ORDER BY CODIF");
        f.pesquisa.confere = QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :VALOR");
        f.pesquisa.coluna = QStringLiteral("CODIF");
        f.pesquisa.numerico = true;
        f.pesquisa.pesquisaSeVazio = false;
        return f;
    };
    // an investment with movements or documents is kept until they are deleted
    auto recusaComFilhos = [](TFrmRPPSDocumento& f) {
        const QString recusa = RecusaExclusaoInvestimento(*f.conexao(), f.dataSet()->value(QStringLiteral("CODIGO")));
        if (recusa.isEmpty())
            return true;
        MostraCaixa(recusa, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    };

    TelaDocumento ant;
    ant.classe = QStringLiteral("TFrmRPPSInvest");
    ant.menu = QStringLiteral("18.03a");
    ant.legenda = QStringLiteral("ZOV - EV");
    ant.titulo = QStringLiteral("Digitação do RPPS Investimento");
    ant.cds = QStringLiteral("CDSInvest");
    {
        CampoDoc numero = campo("Numero Invest.", "NUM_INVEST", C::NumeroInvest, "dbNUM_INVEST");
        CampoDoc tipo = campo("Tipo Invest.", "TIPO", C::Tribunal, "dbTIPO");
        tipo.pesquisa.titulo = QStringLiteral("T.I. TIPO DE INVESTIMENTO");
        tipo.pesquisa.arquivo = QStringLiteral("TIPO_INVESTIMENTO.XML");
        tipo.pesquisa.coluna = QStringLiteral("TINV_CODIGO");
        tipo.pesquisa.colunaNome = QStringLiteral("TINV_DESCRICAO");
        // The "possui" lists and the value beside each are independent controls: choosing that a
        // fee does not exist neither disables nor empties its value.
        ant.campos = {campo("Mês", "MES", C::Mes, "cbMES"),
                      numero,
                      fornecedor("Fundo Invest.", "CODIF_FUNDO"),
                      tipo,
                      fornecedor("Instituição Financ.", "CODIF_FINAN"),
                      lista("Possui Taxa Ingresso", "POSSUITAXAINGRESSO", taxas, codigosTaxa),
                      campo("Taxa Ingresso", "TAXAINGRESSO", C::Valor, "dbTAXAINGRESSO"),
                      lista("Possui Taxa Saída", "POSSUITAXASAIDA", taxas, codigosTaxa),
                      campo("Taxa Saída", "TAXASAIDA", C::Valor, "dbTAXASAIDA"),
                      lista("Possui Taxa Performance", "POSSUITAXAPERFORMANCE", taxas, codigosTaxa),
                      campo("Taxa Performance", "TAXAPERFORMANCE", C::Valor, "dbTAXAPERFORMANCE"),
                      lista("Tipo da Taxa de Adminiistração", "TIPOTAXAADM",
                            {QStringLiteral("1 - Em percentual"), QStringLiteral("2 - Em Reais")},
                            {QStringLiteral("1"), QStringLiteral("2")}),
                      campo("Taxa de Administração", "TAXAADM", C::Valor, "dbTAXAADM"),
                      lista("Há Previsão para Investimentos em Ativos no Exterior", "ATIVOEXTERIOR", simNao, sn),
                      lista("É destinado à investidores qualificados", "INVESTIDORESQUALIFICADOS", simNao, sn),
                      lista("Possui Prazo de Carência", "POSSUIPRAZOCARENCIA", simNao, sn),
                      campo("Prazo de Carência", "PRAZOCARENCIA", C::Digitos, "dbPRAZOCARENCIA"),
                      campo("Observação da Carência", "OBSERVACAOCARENCIA", C::Texto, "dbOBSERVACAOCARENCIA"),
                      lista("Possui Prazo de Cotização", "POSSUIPRAZOCOTIZACAO", simNao, sn),
                      campo("Prazo de Cotização", "PRAZOCOTIZACAO", C::Digitos, "dbPRAZOCOTIZACAO"),
                      campo("Observação da Cotização", "OBSERVACAOCOTIZACAO", C::Texto, "dbOBSERVACAOCOTIZACAO")};
    }
    // Entity and month are tested first, then number, type, fund and institution together by
    // ConfereInvestimento, which names the field to return to.
    ant.testesProprios = [](TFrmRPPSDocumento& f) {
        if (f.emBranco(QStringLiteral("ENTIDADE")))
            return f.pede(QStringLiteral("Campo Entidade Obrigatório!"), QStringLiteral("ENTIDADE"));
        if (f.emBranco(QStringLiteral("MES")))
            return f.pede(QStringLiteral("Campo Mês Obrigatório!"), QStringLiteral("MES")); // "00" and "99" are months here
        // displayText keeps the blanks and the slash of the mask, so the digits hold their places;
        // text would drop the blanks. The cast relies on NUM_INVEST being a line edit of this
        // screen.
        const auto* numero = qobject_cast<QLineEdit*>(f.controle(QStringLiteral("NUM_INVEST")));
        if (const auto falta
            = ConfereInvestimento(numero->displayText(), f.texto(QStringLiteral("TIPO")),
                                  f.texto(QStringLiteral("CODIF_FUNDO")), f.texto(QStringLiteral("CODIF_FINAN"))))
            return f.pede(falta->mensagem, falta->campo);
        // Stores the number in its normalised form even when Confirmar is pressed with the cursor
        // still in the edit. It comes after the checks, so a refused number is not written.
        f.dataSet()->setValue(QStringLiteral("NUM_INVEST"), ValidaNumeroInvest(numero->displayText(), false).numero);
        return true;
    };
    // Grid headings are the column names themselves, so each string serves as both heading and
    // column.
    for (const char* c : {"CODIGO",
                          "ENTIDADE",
                          "MES",
                          "NUM_INVEST",
                          "TIPO",
                          "CODIF_FUNDO",
                          "CODIF_FINAN",
                          "POSSUITAXAINGRESSO",
                          "TAXAINGRESSO",
                          "POSSUITAXASAIDA",
                          "TAXASAIDA",
                          "POSSUITAXAPERFORMANCE",
                          "TAXAPERFORMANCE",
                          "TIPOTAXAADM",
                          "TAXAADM",
                          "ATIVOEXTERIOR",
                          "INVESTIDORESQUALIFICADOS",
                          "POSSUIPRAZOCARENCIA",
                          "PRAZOCARENCIA",
                          "OBSERVACAOCARENCIA",
                          "POSSUIPRAZOCOTIZACAO",
                          "PRAZOCOTIZACAO",
                          "OBSERVACAOCOTIZACAO"})
        ant.colunas.append(col(c, c));
    ant.antesExcluir = recusaComFilhos;
    t.append(ant);

    TelaDocumento mov;
    mov.classe = QStringLiteral("TFrmRPPSInvestMov");
    mov.menu = QStringLiteral("18.03b");
    mov.legenda = QStringLiteral("ZOV - EV");
    mov.titulo = QStringLiteral("Digitação do RPPS Investimento Movimento");
    mov.cds = QStringLiteral("CDSInvestMov");
    mov.campoEntidade.clear();
    {
        CampoDoc investimento = campo("Número do Investimento", "CODIGOINVEST", C::Pesquisa, "DbCodigoInvest");
        // Same lookup as on the investment's document screen: the code is checked, no name is
        // shown, and an empty edit opens nothing.
        investimento.pesquisa.titulo = QStringLiteral("Pesquisar Investimentos");
        investimento.pesquisa.sql = QStringLiteral("SELECT Codigo, Num_Invest FROM ZOVEV_INVEST ORDER BY Num_Invest");
        investimento.pesquisa.confere = QStringLiteral("SELECT NUM_INVEST AS NOME FROM ZOVEV_INVEST WHERE CODIGO = :VALOR");
        investimento.pesquisa.coluna = QStringLiteral("CODIGO");
        investimento.pesquisa.numerico = true;
        investimento.pesquisa.pesquisaSeVazio = false;
        investimento.pesquisa.mostraNome = false;
        CampoDoc autorizacao = campo("Número da Autorização", "NUMAUTORIZACAO", C::NumeroInvest, "dbNUMAUTORIZACAO");
        // Passed on to ValidaNumeroInvest, and it also makes confereNumero speak of the
        // authorisation instead of the investment.
        autorizacao.aceitaZeros = true;
        // QTDEQUOTAS and VALORQUOTAS are of the Quota kind, checked and formatted by FormataQuota
        // on exit, while the two totals are plain values.
        mov.campos = {investimento,
                      campo("Data Documento", "DATAMOV", C::Data, "dbDATAMOV"),
                      autorizacao,
                      campo("Tipo de Operação", "TIPOOPERACAO", C::Codigo, "cbTipoOperacao",
                            {QStringLiteral("1 - Saldo"), QStringLiteral("2 - Aplicação"), QStringLiteral("3 - Resgate"),
                             QStringLiteral("4 - Valorização/Desvalorização")}),
                      campo("Qtd Quotas", "QTDEQUOTAS", C::Quota, "edQtdQuotas"),
                      campo("Vlr Quota", "VALORQUOTAS", C::Quota, "edVlrQuota"),
                      campo("Vlr Total Quota", "VALORTOTAL", C::Valor, "dbVALORTOTAL"),
                      campo("Vlr Patrimônio", "VALORPATRIM", C::Valor, "dbVALORPATRIM")};
    }
    // the operation, the authorisation number and the quotas are refused by the table's required columns
    mov.testes = {teste("CODIGOINVEST", "Campo Investimento Obrigatório!"), teste("DATAMOV", "Campo Data Obrigatório!")};
    // the movement's save stops at no refused row (any one still rolls back); its deletion keeps one
    mov.toleranciaGravacao = -1;
    // Adds the Imprimir button, which opens the list of investments.
    mov.imprimeInvestimentos = true;
    // None of these fields reads a table of the court, so the folder has to be asked for
    // explicitly.
    mov.pedePastaAoMostrar = true;
    mov.colunas = {col("Código", "CODIGO"),        col("Invest.", "CODIGOINVEST"), col("Tipo Ope", "TIPOOPERACAO"),
                   col("Data Doc", "DATAMOV"),     col("Qtd.Quota", "QTDEQUOTAS"), col("Vlr.Quota", "VALORQUOTAS"),
                   col("Vlr. Total", "VALORTOTAL")};
    t.append(mov);

    TelaDocumento tit;
    tit.classe = QStringLiteral("TFrmRPPSTitulo");
    tit.menu = QStringLiteral("19.01");
    tit.legenda = QStringLiteral("ZOV - EV");
    tit.titulo = QStringLiteral("Títulos Públicos");
    tit.cds = QStringLiteral("cdsRPPSTitulo");
    {
        CampoDoc mes = campo("Mês", "MES", C::Mes, "dbmes");
        CampoDoc tipo = campo("Tipo do Título Público", "TIPOTITULO", C::Codigo, "cbTipoTitulo");
        // The last value makes the combo show descriptions alone and carry the code as item data.
        // Reading the combo's text therefore gives the type's name, which the tests below use.
        tipo.itensTribunal = {QStringLiteral("TIPO_TITULO_PUBLICO.XML"), QStringLiteral("TTPUB_CODIGO"),
                              QStringLiteral("TTPUB_DESCRICAO"), true};
        CampoDoc corretora = campo("Corretora", "CODIF", C::Pesquisa, "dbcodif");
        corretora.pesquisa
            = {QStringLiteral("Pesquisar Fornecedor "),
               QStringLiteral("select d.codif as codigo, d.nome, d.insmf as CNPJ, d.ender as endereco, d.cep, d.cepci as "
                              "cidade, d.uf  from desfor d where codtip = '01' ORDER BY 1"),
               QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :VALOR AND CODTIP = '01'"), QStringLiteral("CODIGO"),
               true};
        CampoDoc juros = campo("Juros Atual", "TAXAJURO", C::Valor, "dbjurosatual");
        // Leaving the edit blank puts 0 in the row and "0,00" in the edit, so a bond without
        // interest passes the required-field test without the user typing a zero.
        juros.zeroAoSair = true;
        CampoDoc jurosOp = campo("Juros Operação", "TAXAJUROOPE", C::Valor, "dbjurosop");
        jurosOp.zeroAoSair = true;
        // The TIPOOPE items use a long dash. That does no harm, because the code is read from the
        // leading characters and not by splitting the text.
        tit.campos = {mes,
                      campo("Ano", "ANO", C::Ano, "dbano"),
                      campo("Nº Título", "NUMTITULO", C::NumeroTitulo, "dbnumtitulo"),
                      tipo,
                      campo("Data Emissão", "DATAEMISSAO", C::Data, "dbdataemissao"),
                      campo("Data Vencimento", "DATAVCTO", C::Data, "dbdatavcto"),
                      campo("Data Negociação", "DATANEG", C::Data, "dbdataneg"),
                      corretora,
                      campo("Quantidade ", "QTDCOMPRA", C::Digitos, "dbqtdcompra"),
                      campo("Valor da Compra", "PRECO_COMPRA", C::Valor, "dbprecocompra"),
                      campo("Referência do Mercado", "PRECO_REFERENCIA", C::Valor, "dbprecoreferencia"),
                      campo("Valor Unitário Atual", "PRECO_ATUAL", C::Valor, "dbprecoatual"),
                      juros,
                      jurosOp,
                      campo("Forma de Realização da Operação de Compra", "TIPOOPE", C::Codigo, "cbTipoOpe",
                            {QStringLiteral("1 – Pregão em plataforma eletrônica de negociação – SELIC"),
                             QStringLiteral("2 – Pregão em plataforma eletrônica de negociação – CETIP"),
                             QStringLiteral("3 – Pregão em plataforma eletrônica de negociação – SISBEX"),
                             QStringLiteral("4 – Ofertas públicas do Tesouro Nacional"),
                             QStringLiteral("5 – Balcão – negociação direta com DTVM")})};
    }
    tit.testesProprios = [](TFrmRPPSDocumento& f) {
        // Checked from top to bottom, the first blank one being asked for. TIPOOPE is kept out of
        // the list and tested after the type's name has been copied into the row.
        const QList<QPair<const char*, const char*>> antes{{"ENTIDADE", "Campo Entidade Obrigatório!"},
                                                           {"MES", "Campo Mês Obrigatório!"},
                                                           {"ANO", "Campo Ano Obrigatório!"},
                                                           {"NUMTITULO", "Campo Nº do Título Obrigatório!"},
                                                           {"TIPOTITULO", "Campo Tipo do Título do Público Obrigatório!"},
                                                           {"DATAEMISSAO", "Campo Data de Emissão Obrigatório!"},
                                                           {"DATAVCTO", "Campo Data de Vencimento Obrigatório!"},
                                                           {"DATANEG", "Campo Data de Negciação Obrigatório!"},
                                                           {"CODIF", "Campo Corretora Obrigatório!"},
                                                           {"QTDCOMPRA", "Campo Quantidade de Compra Obrigatório!"},
                                                           {"PRECO_COMPRA", "Campo Valor da Compra Obrigatório!"},
                                                           {"PRECO_REFERENCIA", "Campo Valor de Referência Obrigatório!"},
                                                           {"PRECO_ATUAL", "Campo Valor Unitário Atual Obrigatório!"},
                                                           {"TAXAJURO", "Campo Juros Atual Obrigatório!"},
                                                           {"TAXAJUROOPE", "Campo Juros da Operação Obrigatório!"}};
        for (const auto& [c, mensagem] : antes)
            if (f.emBranco(QLatin1String(c)))
                return f.pede(QString::fromUtf8(mensagem), QLatin1String(c));
        // the court's description of the chosen type goes with the row
        const QString nome = f.texto(QStringLiteral("TIPOTITULO"));
        if (!EmBranco(nome))
            f.dataSet()->setValue(QStringLiteral("TIPOTITULONOME"), nome);
        if (f.emBranco(QStringLiteral("TIPOOPE")))
            return f.pede(QStringLiteral("Campo Tipo da Operação Obrigatório!"), QStringLiteral("TIPOOPE"));
        return true;
    };
    tit.colunas = {col("Código", "CODIGO"),
                   col("Entidade", "ENTIDADE"),
                   col("Mês", "MES"),
                   col("Ano", "ANO"),
                   col("Nº Titulo", "NUMTITULO"),
                   col("Tipo", "TIPOTITULO"),
                   col("Emissão", "DATAEMISSAO"),
                   col("Vencimento", "DATAVCTO"),
                   col("Negociação", "DATANEG"),
                   col("Qte", "QTDCOMPRA"),
                   col("Compra", "PRECO_COMPRA"),
                   col("Referência", "PRECO_REFERENCIA"),
                   col("Atual", "PRECO_ATUAL"),
                   col("Juros", "TAXAJURO"),
                   col("Juros Operac.", "TAXAJUROOPE"),
                   col("Operação", "TIPOOPE"),
                   col("Corretora", "CODIF")};
    // the year edit shares the entity edit's exit check
    tit.confereEntidadeEm = {QStringLiteral("ANO")};
    // the names kept with the bonds follow the court's list of types as it stands now
    tit.aoMostrar = [](TFrmRPPSDocumento& f) {
        // Depends on showEvent having loaded the court's items before it calls aoMostrar; earlier
        // the combo would be empty and give no pairs.
        auto* tipos = qobject_cast<QComboBox*>(f.controle(QStringLiteral("TIPOTITULO")));
        QList<QPair<int, QString>> nomesTipos;
        for (int i = 0; i < tipos->count(); ++i)
            nomesTipos.append({tipos->itemData(i).toInt(), tipos->itemText(i)});
        AtualizaNomesTipoTitulo(*f.conexao(), nomesTipos);
    };
    // a bond with custodians, documents or movements is kept until they are deleted
    tit.antesExcluir = [](TFrmRPPSDocumento& f) {
        // The same convention as for investments: an empty text allows the deletion, any other is
        // shown as the reason for refusing it.
        const QString recusa = RecusaExclusaoTitulo(*f.conexao(), f.dataSet()->value(QStringLiteral("CODIGO")));
        if (recusa.isEmpty())
            return true;
        MostraCaixa(recusa, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    };
    t.append(tit);

    // The bond a custodian, document or movement belongs to, shown as its number and type.
    auto titulo = [](bool pesquisaSeFaltar) {
        CampoDoc c = campo("Título Público", "CODIGOTITULO", C::Pesquisa, "dbcodtitulo");
        c.pesquisa.titulo = QStringLiteral("Pesquisar Título Público ");
        // The list also returns NOME, so the chosen bond can be labelled without a second query.
        // COALESCE is needed because joining text with a null gives null in SQL: a bond numbered
        // 123 without a type name shows "123 - " instead of nothing.
        c.pesquisa.sql = QStringLiteral(
            "SELECT CODIGO, NUMTITULO AS \"N.Titulo\", TIPOTITULO AS TipoTitulo, TIPOTITULONOME AS TituloPublico, "
            "NUMTITULO || ' - ' || COALESCE(TIPOTITULONOME, '') AS NOME FROM ZOVEV_RPPS_TITULO ORDER BY CODIGO");
        // Builds the label with the same expression as the list, so a typed code and a chosen one
        // read alike.
        c.pesquisa.confere
            = QStringLiteral("SELECT NUMTITULO || ' - ' || COALESCE(TIPOTITULONOME, '') AS NOME FROM ZOVEV_RPPS_TITULO "
                             "WHERE CODIGO = :VALOR");
        c.pesquisa.coluna = QStringLiteral("CODIGO");
        c.pesquisa.numerico = true;
        c.pesquisa.pesquisaSeVazio = false;
        // Decides what leaving the edit does with an unknown code: true opens the lookup, false
        // merely clears the label. Confirmar refuses the code in both cases.
        c.pesquisa.pesquisaSeFaltar = pesquisaSeFaltar;
        return c;
    };

    TelaDocumento cus;
    cus.classe = QStringLiteral("TFrmRPPSTitulo_Custodiante");
    cus.menu = QStringLiteral("19.02");
    cus.legenda = QStringLiteral("ZOV - EV");
    cus.titulo = QStringLiteral("Títulos Públicos Custodiante - [ RPPS_TITULOS_PUBL_CUSTODIANTE.XML ]");
    cus.cds = QStringLiteral("CdsRPPSTitulo_Custodiante");
    cus.campoEntidade.clear();
    {
        CampoDoc custodiante = campo("Instituição Custodiante dos Títulos", "CODIF", C::Pesquisa, "dbcodif");
        custodiante.pesquisa
            = {QStringLiteral("Pesquisar Fornecedor "),
               QStringLiteral("select d.codif as codigo, d.nome as Instituicao_Custodiante, d.insmf as CNPJ, d.ender as "
                              "endereco, d.cep, d.cepci as cidade, d.uf  from desfor d where codtip = '01' ORDER BY 1"),
               QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :VALOR AND CODTIP = '01'"), QStringLiteral("CODIGO"),
               true};
        // This list gives the supplier's name another alias, so without this line pesquisa would
        // look for a NOME column the list does not return. The check above still uses NOME.
        custodiante.pesquisa.colunaNome = QStringLiteral("INSTITUICAO_CUSTODIANTE");
        custodiante.pesquisa.pesquisaSeVazio = false;
        // An unknown code clears the name beside the edit and opens no lookup.
        custodiante.pesquisa.pesquisaSeFaltar = false;
        cus.campos = {campo("Mês", "MES", C::Mes, "dbmes"),
                      campo("Ano", "ANO", C::Ano, "dbano"),
                      titulo(false),
                      custodiante,
                      campo("Data Início", "DATAINICIO", C::Data, "dbdatainicio"),
                      campo("Nº ARP", "NUMDOC", C::Texto, "dbnumdoc"),
                      campo(" Documento (TPUBSCUST_AAAAMM_99999.PDF )", "NOMEARQ", C::Arquivo, "dbnomearq")};
    }
    cus.testes = {teste("MES", "Campo Mês Obrigatório!"),
                  teste("ANO", "Campo Ano Obrigatório!"),
                  teste("NUMDOC", "Campo Nº do Documumento Obrigatório!"),
                  teste("NOMEARQ", "Campo Nome do Documento Obrigatório!"),
                  teste("CODIGOTITULO", "Campo Título Publico Obrigatório!"),
                  teste("DATAINICIO", "Campo Data Início Obrigatório!"),
                  teste("CODIF", "Campo Instituição Custodiante Obrigatório!")};
    cus.colunas = {col("Código", "CODIGO"), col("Tit. Pub.", "CODIGOTITULO"), col("Mês", "MES"),
                   col("Ano", "ANO"),       col("Dt. Início", "DATAINICIO"),  col("Custodiante", "CODIF"),
                   col("Nº Doc", "NUMDOC"), col("Nome Documento", "NOMEARQ")};
    // The labels of these lookups are fetched for the row being shown, also while browsing. Labels
    // of lookups not named here are filled during an edit and cleared when it ends.
    cus.rotulosDaLinha = {QStringLiteral("CODIGOTITULO"), QStringLiteral("CODIF")};
    cus.prefixo = QStringLiteral("TPUBSCUST_");
    // TPUBSCUST_AAAAMM_99999.PDF is 10 + 16 = 26 characters.
    cus.largura = 26;
    cus.fontesNome = fontesAnoMesNumero;
    cus.mantemDocumentoDoBanco = true;
    t.append(cus);

    TelaDocumento tdoc;
    tdoc.classe = QStringLiteral("TFrmRPPSTitulo_Doc");
    tdoc.menu = QStringLiteral("19.03");
    tdoc.legenda = QStringLiteral("ZOV - EV");
    tdoc.titulo = QStringLiteral("Títulos Públicos Documentos - [ RPPS_TITULOS_PUBL_DOCUMENTO.XML ]");
    tdoc.cds = QStringLiteral("cdsRPPSTitulo_Doc");
    tdoc.campoEntidade.clear();
    {
        CampoDoc tipo = campo("Tipo do Documento do Título Público", "TIPODOC", C::Codigo, "cbTipoDoc");
        // Takes three codes from the table and ignores the others, shows descriptions cut to 60
        // characters and keeps the code as item data. Code 121 is thus found by its data, whatever
        // its position in the combo.
        tipo.itensTribunal = {QStringLiteral("TIPO_DOCUMENTO_DIVERSO.XML"),
                              QStringLiteral("TDD_CODIGO"),
                              QStringLiteral("TDD_DESCRICAO"),
                              true,
                              60,
                              {QStringLiteral("120"), QStringLiteral("121"), QStringLiteral("122")}};
        tdoc.campos = {campo("Mês", "MES", C::Mes, "dbmes"),
                       campo("Ano", "ANO", C::Ano, "dbano"),
                       titulo(false),
                       tipo,
                       campo("Data Documento", "DATADOC", C::Data, "dbdatadoc"),
                       campo("Nº Documento", "NUMDOC", C::Texto, "dbnumdoc"),
                       campo("Documento ( TPUBSDOC_AAAAMM_99999.PDF ) ", "NOMEARQ", C::Arquivo, "dbnomearq")};
    }
    tdoc.testes = {teste("MES", "Campo Mês Obrigatório!"),
                   teste("ANO", "Campo Ano Obrigatório!"),
                   teste("NUMDOC", "Campo Nº do Documento Obrigatório!"),
                   teste("NOMEARQ", "Campo Nome do Documento Obrigatório!"),
                   teste("CODIGOTITULO", "Campo Título Publico Obrigatório!"),
                   teste("DATADOC", "Campo Data Início Obrigatório!"),
                   teste("TIPODOC", "Campo Tipo do Documento Obrigatório!")};
    tdoc.colunas = {col("Código", "CODIGO"),     col("Cod Tit.", "CODIGOTITULO"),
                    col("Data Doc.", "DATADOC"), col("Tipo Doc.", "TIPODOC"),
                    col("Mês", "MES"),           col("Ano", "ANO"),
                    col("Nº Doc", "NUMDOC"),     col("Nome Documento", "NOMEARQ")};
    tdoc.rotulosDaLinha = {QStringLiteral("CODIGOTITULO")};
    tdoc.prefixo = QStringLiteral("TPUBSDOC_");
    // TPUBSDOC_AAAAMM_99999.PDF is 9 + 16 = 25 characters.
    tdoc.largura = 25;
    tdoc.fontesNome = fontesAnoMesNumero;
    t.append(tdoc);

    TelaDocumento tmov;
    tmov.classe = QStringLiteral("TFrmRPPSTitulo_Mov");
    tmov.menu = QStringLiteral("19.04");
    tmov.legenda = QStringLiteral("ZOV - EV");
    tmov.titulo = QStringLiteral("Títulos Públicos Movimentação");
    tmov.cds = QStringLiteral("cdsRPPSTitulo_Mov");
    tmov.campoEntidade.clear();
    {
        CampoDoc juros = campo("Juros Operação", "TAXAJURO", C::Valor, "dbtaxajuro");
        // titulo(true) makes this the one bond screen where an unknown bond code opens the lookup
        // on leaving the edit. There is no file field, so no attachment is sent.
        tmov.campos = {campo("Mês", "MES", C::Mes, "dbmes"),
                       campo("Ano", "ANO", C::Ano, "dbano"),
                       titulo(true),
                       campo("Nº Autorização Aplic/Resgate", "NUMAUT", C::NumeroTitulo, "dbnumaut"),
                       campo("Nota de Negociação", "NUMNOTA", C::Texto, "dbnumnota"),
                       campo("Forma de Realização da Operação", "FORMAREA", C::Codigo, "cbFormaRea",
                             {QStringLiteral("1 – Pregão em plataforma eletrônica de negociação – SELIC"),
                              QStringLiteral("2 – Pregão em plataforma eletrônica de negociação – CETIP"),
                              QStringLiteral("3 – Pregão em plataforma eletrônica de negociação – SISBEX"),
                              QStringLiteral("4 – Ofertas públicas do Tesouro Nacional"),
                              QStringLiteral("5 – Balcão – negociação direta com DTVM")}),
                       campo("Data Operação", "DATAOPE", C::Data, "dbdataope"),
                       campo("Tipo Operação", "TIPOOPE", C::Codigo, "cbTipoOpe",
                             {QStringLiteral("1 – Saldo"), QStringLiteral("2 – Venda"), QStringLiteral("3 – Resgate"),
                              QStringLiteral("4 – Valorização/Desvalorização")}),
                       campo("Quantidade ", "QTD", C::Digitos, "dbqtd"),
                       campo("Valor Unitário Atual", "PRECOUNITARIO", C::Valor, "dbprecounitario"),
                       campo("Valor Total da Operação", "VALORTOTAL", C::Valor, "dbvalortotal"),
                       campo("Referência do Mercado", "PRECOREFERENCIA", C::Valor, "dbprecoreferencia"),
                       juros};
    }
    // the authorisation number is refused by the table's required column
    tmov.testes = {teste("MES", "Campo Mês Obrigatório!"),
                   teste("ANO", "Campo Ano Obrigatório!"),
                   teste("CODIGOTITULO", "Campo Título Publico Obrigatório!"),
                   teste("NUMNOTA", "Campo Nota de Negociação Obrigatório!"),
                   teste("FORMAREA", "Campo Forma de Realização Obrigatório!"),
                   teste("DATAOPE", "Campo Data Início Obrigatório!"),
                   teste("TIPOOPE", "Campo Tipo do Documento Obrigatório!"),
                   teste("QTD", "Campo Quantidade Obrigatório!"),
                   teste("PRECOUNITARIO", "Campo Valor Unitário Obrigatório!"),
                   teste("VALORTOTAL", "Campo Valor Total da Compra Obrigatório!"),
                   teste("PRECOREFERENCIA", "Campo Valor de Referência Obrigatório!"),
                   teste("TAXAJURO", "Campo Juros da Operação Obrigatório!")};
    tmov.colunas = {col("Código", "CODIGO"),
                    col("Mês", "MES"),
                    col("Ano", "ANO"),
                    col("Cod Tit.", "CODIGOTITULO"),
                    col("Data Oper.", "DATAOPE"),
                    col("Nº Aut./Resg.", "NUMAUT"),
                    col("Operação", "TIPOOPE"),
                    col("Nota Negoc.", "NUMNOTA"),
                    col("Realização", "FORMAREA"),
                    col("Qte", "QTD"),
                    col("R$ Unit.", "PRECOUNITARIO"),
                    col("R$ Total", "VALORTOTAL"),
                    col("R$ Referência", "PRECOREFERENCIA"),
                    col("Juros Operação", "TAXAJURO")};
    t.append(tmov);
    return t;
}

// Tells a blank from what the control shows, not from the dataset. A null pointer or any control
// that is neither combo nor line edit counts as filled, so a Sim/Não choice has to be tested
// through texto.
bool vazio(QWidget* w)
{
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentIndex() < 0 || EmBranco(cb->currentText());
    auto* ed = qobject_cast<QLineEdit*>(w);
    if (!ed)
        return false;
    QString t = ed->text();
    // A masked edit returns its separators even when nothing was typed: the mask 00000/0000 gives
    // "/", which would pass for a value. Without a mask a slash is kept as typed text.
    if (!ed->inputMask().isEmpty())
        t.remove(QLatin1Char('/')); // a date edit with no date shows only its separators
    return EmBranco(t);
}

} // namespace

// Built on the first call and kept until the program ends. The list is never changed afterwards,
// so references and pointers into it stay valid.
const QList<TelaDocumento>& TelasDocumento()
{
    static const QList<TelaDocumento> t = montaTelas();
    return t;
}

// The names must match exactly, upper and lower case included. An unknown class gives a null
// pointer, which a caller with a name from elsewhere has to test.
const TelaDocumento* TelaDocumentoPorClasse(const QString& classe)
{
    for (const TelaDocumento& t : TelasDocumento())
        if (t.classe == classe)
            return &t;
    return nullptr;
}

// Builds the controls first and connects the row signals and editing hooks last, so no handler
// meets a half-built form. Nothing is read from the court's files here; that waits for showEvent.
// Without an integra argument the attachments use the shared dmIntegra.
TFrmRPPSDocumento::TFrmRPPSDocumento(const TelaDocumento& tela, TClientDataSet& cds, TFDConnection& conn, QWidget* parent,
                                     TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::C, &cds, &conn, parent), m_tela(tela)
{
    setObjectName(tela.classe);
    setWindowTitle(tela.legenda);
    setTitulo(tela.titulo);
    setDuploCliqueAltera(true);
    // A replaceable function: whoever creates the form can set another source for the folder
    // before showing it. This default asks the main form and gives an empty path when there is
    // none.
    pastaTribunal = [] {
        auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
        return f ? f->VerSeTemProgAplic() : QString();
    };
    m_vinculo = new VinculoCampos(cds, this);
    // A screen without a file field gets no m_anexos, so the code outside the Arquivo case tests
    // the pointer first. The Arquivo case needs no test, since this same condition created it.
    const bool comDocumento = std::any_of(tela.campos.cbegin(), tela.campos.cend(),
                                          [](const CampoDoc& c) { return c.tipo == ControleDoc::Arquivo; });
    if (comDocumento)
        m_anexos = new AnexosRN(this, cds, conn, integra ? integra : dmIntegra);
    modelo()->setColumns(tela.colunas);

    auto* form = new QFormLayout(painelRegistro());
    if (!tela.campoEntidade.isEmpty()) {
        QPushButton* loc = nullptr;
        form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &m_entidade, &loc));
        m_entidade->setObjectName(QStringLiteral("DBEdit2"));
        m_vinculo->texto(m_entidade, tela.campoEntidade);
        registraControle(m_entidade);
        adicionaEntidade(m_entidade, loc, true);
        // The entity edit is not in the list of fields, so it is filed here by hand; otherwise the
        // entity test would find no control and take it as filled.
        m_controles.insert(tela.campoEntidade, m_entidade);
    }

    QFormLayout* formPainel = nullptr;
    for (const CampoDoc& c : tela.campos) {
        // w is the control that holds the value and goes into m_controles. linha is set just when
        // that control shares its row with buttons or a label, and then the whole row is laid out.
        QWidget* w = nullptr;
        QWidget* linha = nullptr;
        QFormLayout* destino = form;
        if (!c.habilitaCom.isEmpty()) {
            // the fields that depend on a Sim/Não choice sit on one panel, enabled with "Sim"
            if (!m_painelDependente) {
                m_painelDependente = new QWidget(painelRegistro());
                m_painelDependente->setObjectName(QStringLiteral("PnlCertificado"));
                // The panel takes its place in the form where the first dependent field appears.
                // Later dependent fields join it there, even if ordinary fields stand between them
                // in the list.
                formPainel = new QFormLayout(m_painelDependente);
                form->addRow(m_painelDependente);
                m_campoHabilita = c.habilitaCom;
            }
            destino = formPainel;
        }
        switch (c.tipo) {
        case ControleDoc::Texto:
        case ControleDoc::Valor:
        case ControleDoc::Digitos:
        case ControleDoc::Ano:
        case ControleDoc::MesDigitado:
        case ControleDoc::Ata: {
            auto* ed = new QLineEdit(painelRegistro());
            // a year or a month keeps what is typed, to be refused by name when it is none
            if (c.tipo == ControleDoc::Ano)
                m_vinculo->texto(ed, c.campo, RegraValor::Ano);
            else if (c.tipo == ControleDoc::MesDigitado)
                m_vinculo->texto(ed, c.campo, RegraValor::Mes);
            else
                m_vinculo->texto(ed, c.campo);
            // The pattern also matches an empty text, so the edit can be cleared; whether a blank
            // is allowed is left to the tests.
            if (c.tipo == ControleDoc::Digitos)
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
            if (c.zeroAoSair)
                connect(ed, &QLineEdit::editingFinished, this, [this, ed, campo = c.campo] {
                    // Leaving a blank edit while browsing must not write to the row, so the zero
                    // is stored during an insert or edit alone.
                    if ((dataSet()->state() == DsState::Insert || dataSet()->state() == DsState::Edit)
                        && EmBranco(ed->text())) {
                        dataSet()->setValue(campo, 0);
                        // The blank test reads the edit, not the dataset, so the edit has to show
                        // the zero as well.
                        ed->setText(QStringLiteral("0,00"));
                    }
                });
            if (c.tipo == ControleDoc::Ata) {
                // Digits and spaces with at most one slash. The final layout is left to
                // FormataNumeroAta.
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*/?[0-9 ]*")), ed));
                // The length of the layout in the label, 99999999999/AAAA: 11 digits, a slash and
                // 4 digits.
                ed->setMaxLength(16);
                connect(ed, &QLineEdit::editingFinished, this, [this] { formataAtas(); });
            }
            w = ed;
            break;
        }
        case ControleDoc::Data: {
            auto* ed = new QLineEdit(painelRegistro());
            m_vinculo->data(ed, c.campo);
            w = ed;
            break;
        }
        case ControleDoc::NumeroInvest: {
            auto* ed = new QLineEdit(painelRegistro());
            // The mask character 0 permits a digit without requiring one, so a short number can be
            // typed and the edit left. confereNumero then decides whether it is valid.
            ed->setInputMask(QStringLiteral("00000/0000;_"));
            m_vinculo->texto(ed, c.campo);
            // The field's description is captured by value, so the handler does not depend on the
            // loop variable or on the list passed to the constructor.
            connect(ed, &QLineEdit::editingFinished, this, [this, c] { protegido([&] { confereNumero(c); }); });
            w = ed;
            break;
        }
        case ControleDoc::NumeroTitulo: {
            auto* ed = new QLineEdit(painelRegistro());
            ed->setMaxLength(10);
            ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*/?[0-9 ]*")), ed));
            m_vinculo->texto(ed, c.campo);
            connect(ed, &QLineEdit::editingFinished, this, [this, ed, campo = c.campo] {
                if ((dataSet()->state() != DsState::Insert && dataSet()->state() != DsState::Edit) || EmBranco(ed->text()))
                    return;
                const QString n = FormataNumeroTitulo(ed->text());
                // Written when different alone, so passing through the edit does not touch an
                // unchanged row. The refresh below still runs and shows the formatted number.
                if (n != dataSet()->value(campo).toStringOrEmpty())
                    dataSet()->setValue(campo, n);
                m_vinculo->atualiza();
            });
            w = ed;
            break;
        }
        case ControleDoc::Quota: {
            auto* ed = new QLineEdit(painelRegistro());
            ed->setAlignment(Qt::AlignRight);
            m_vinculo->texto(ed, c.campo);
            connect(ed, &QLineEdit::editingFinished, this, [this, ed, campo = c.campo] {
                if (dataSet()->state() != DsState::Insert && dataSet()->state() != DsState::Edit)
                    return;
                // Three outcomes: no value means the text is not a quota and stays as typed, an
                // empty string stores null, and any other text is stored as formatted.
                const std::optional<QString> q = FormataQuota(ed->text());
                if (!q) {
                    MostraCaixa(MensagemQuotaInvalida(ed->text()), QStringLiteral("Erro"), MsgTipo::Erro);
                    return; // the text stays as typed, to be corrected
                }
                dataSet()->setValue(campo, q->isEmpty() ? fb::Value() : fb::Value(*q));
                m_vinculo->atualiza();
            });
            w = ed;
            break;
        }
        case ControleDoc::Mes: {
            auto* cb = new QComboBox(painelRegistro());
            const QStringList itens = c.itens.isEmpty() ? mesesCarga() : c.itens;
            // Without separate values the texts shown are what is stored: the month list stores
            // "03", while a Sim/Não list stores "S" or "N".
            m_vinculo->lista(cb, c.campo, itens, c.valores.isEmpty() ? itens : c.valores);
            if (c.itens.isEmpty())
                cb->setToolTip(QStringLiteral("00 - Orçamento, 99 - Carga Inicial, 01 - Janeiro ... 12 - Dezembro"));
            w = cb;
            break;
        }
        case ControleDoc::Codigo: {
            auto* cb = new QComboBox(painelRegistro());
            cb->addItems(c.itens);
            // Qt selects the first item when items are added to an empty combo, which would look
            // like code 1 on a row that has none.
            cb->setCurrentIndex(-1);
            // activated fires when the user picks an item and not when code sets the index, so
            // mostraCodigos can redraw the combo without writing to the row. This combo is not
            // bound by VinculoCampos; escolheCodigo does the storing.
            connect(cb, &QComboBox::activated, this, [this, c](int i) { protegido([&] { escolheCodigo(c, i); }); });
            w = cb;
            break;
        }
        case ControleDoc::Investimento: {
            linha = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            auto* ed = new QLineEdit(linha);
            ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
            m_vinculo->texto(ed, c.campo);
            // Doubles as the sign that this screen has an investment field: elsewhere it is tested
            // for null before confereInvestimento is called.
            m_rotuloInvestimento = new QLabel(linha);
            m_rotuloInvestimento->setObjectName(QStringLiteral("LabInvestimento"));
            h->addWidget(ed);
            h->addWidget(m_rotuloInvestimento, 1);
            connect(ed, &QLineEdit::editingFinished, this, [this] { protegido([this] { confereInvestimento(true); }); });
            // Gives Confirmar a way to ask whether the typed code exists, independent of the exit
            // handler and its lookup.
            adicionaCodigoDaLista(ed, c.rotulo, [this](const QString& t) { return nomeInvestimento(t).has_value(); });
            w = ed;
            break;
        }
        case ControleDoc::Pesquisa:
        case ControleDoc::Tribunal: {
            // the code, its lookup button and the name of what it names
            const bool tribunal = c.tipo == ControleDoc::Tribunal;
            linha = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            auto* ed = new QLineEdit(linha);
            // Codes of the court's tables are limited to digits on each screen; database codes
            // just where the lookup is marked numeric.
            if (tribunal || c.pesquisa.numerico)
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
            m_vinculo->texto(ed, c.campo);
            auto* loc = new QPushButton(QStringLiteral("..."), linha);
            loc->setObjectName(tribunal ? QStringLiteral("btnPesqTipo") : QStringLiteral("Loc") + c.campo);
            loc->setAutoDefault(false);
            // only while editing: the choice is written into the row, never starts an edit
            loc->setProperty("tag", kTagInverso);
            auto* rotulo = new QLabel(linha);
            rotulo->setObjectName(tribunal ? QStringLiteral("LabBaseCalculo") : QStringLiteral("Lab") + c.campo);
            h->addWidget(ed);
            h->addWidget(loc);
            h->addWidget(rotulo, 1);
            // Kept by column so that confere, pesquisa and mostraRotulosDaLinha can write the
            // name. They use this entry without a null test for lookup fields, so each lookup
            // field must get a label.
            m_rotulos.insert(c.campo, rotulo);
            connect(ed, &QLineEdit::editingFinished, this, [this, c, tribunal] {
                protegido([&] {
                    if (tribunal)
                        confereTribunal(c);
                    else
                        confere(c.campo);
                });
            });
            connect(loc, &QPushButton::clicked, this, [this, c] { protegido([&] { pesquisa(c); }); });
            // a code its lookup's list lacks is refused by Confirmar, whether or not leaving the
            // field opens the lookup
            if (tribunal || !c.pesquisa.confere.isEmpty())
                adicionaCodigoDaLista(ed, c.rotulo, [this, c, tribunal](const QString& t) {
                    // Only whether a name came back matters. A lookup that shows no names returns
                    // an empty string for an existing code, and that counts as found.
                    return (tribunal ? nomeNoTribunal(c, t) : nomeNaLista(c, t)).has_value();
                });
            w = ed;
            break;
        }
        case ControleDoc::SimNao: {
            auto* box = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            auto* sim = new QRadioButton(QStringLiteral("Sim"), box);
            sim->setObjectName(QStringLiteral("rbSim"));
            auto* nao = new QRadioButton(QStringLiteral("Não"), box);
            nao->setObjectName(QStringLiteral("rbNao"));
            h->addWidget(sim);
            h->addWidget(nao);
            auto* grupo = new QButtonGroup(box);
            // The ids 0 and 1 stand for "S" and "N" in the handler below and in texto, so the
            // three places must agree. The group is a child of box because texto looks for it
            // there.
            grupo->addButton(sim, 0);
            grupo->addButton(nao, 1);
            // idClicked comes from clicks, not from setChecked, so showing a stored answer does
            // not start a write.
            connect(grupo, &QButtonGroup::idClicked, this, [this, campo = c.campo](int id) {
                protegido([&] {
                    exigeEdicao();
                    dataSet()->setValue(campo, id == 0 ? QStringLiteral("S") : QStringLiteral("N"));
                    // The panel reads the buttons, so it follows the answer at once, without
                    // waiting for the row to be saved.
                    habilitaDependentes();
                });
            });
            w = box;
            break;
        }
        case ControleDoc::Arquivo: {
            linha = new QWidget(painelRegistro());
            auto* h = new QHBoxLayout(linha);
            h->setContentsMargins(0, 0, 0, 0);
            auto* ed = new QLineEdit(linha);
            m_vinculo->texto(ed, c.campo);
            auto* escolhe = new QPushButton(QStringLiteral("..."), linha);
            escolhe->setObjectName(QStringLiteral("sbArqDigital"));
            escolhe->setAutoDefault(false);
            escolhe->setProperty("tag", kTagInverso);
            auto* ver = new QPushButton(QStringLiteral("Ver"), linha);
            ver->setObjectName(QStringLiteral("SpeedButton1"));
            ver->setAutoDefault(false);
            h->addWidget(ed);
            h->addWidget(escolhe);
            h->addWidget(ver);
            // Only the name column differs between screens. The dataset of a screen with a file
            // field must therefore have ARQDIGITAL, TPARQDIGITAL and ID_FX_ARQUIVO.
            TAnexoConfig cfg;
            cfg.pasta = QStringLiteral("ZOVEV_PDF");
            cfg.limitaTamanho = false;
            cfg.perguntaSubstituir = false;
            cfg.colunaNome = c.campo;
            cfg.colunaArquivo = QStringLiteral("ARQDIGITAL");
            cfg.colunaTipo = QStringLiteral("TPARQDIGITAL");
            cfg.colunaId = QStringLiteral("ID_FX_ARQUIVO");
            // The name is worked out when it is asked for, so it uses the year, month and number
            // on the screen at that moment.
            TAnexoDigital& a = m_anexos->adiciona(cfg, ed, escolhe, ver, [this] { return nomeDocumento(); });
            a.exibeMensagem = [](const QString& t) { MensagemOK(t, MsgTipo::Informacao); };
            if (tela.mantemDocumentoDoBanco)
                a.validaEscolha = [this, ed] {
                    // a document kept in the database is replaced only after its name is emptied
                    return EmBranco(ed->text()) || dataSet()->value(QStringLiteral("ARQDIGITAL")).isNull();
                };
            w = ed;
            break;
        }
        }
        w->setObjectName(c.nome);
        if (c.tipo != ControleDoc::Arquivo && c.tipo != ControleDoc::Codigo && c.tipo != ControleDoc::SimNao)
            registraControle(w);
        // One control per column: a second field on the same column would replace the first here,
        // and tests and labels would no longer reach it.
        m_controles.insert(c.campo, w);
        destino->addRow(c.rotulo, linha ? linha : w);
    }

    connect(&cds, &TClientDataSet::currentChanged, this, [this] {
        // During an insert or edit the combos hold the user's choices, so they are redrawn from
        // the row while browsing alone. The investment's name is refreshed in both cases, without
        // opening a lookup.
        if (dataSet()->state() == DsState::Browse) {
            mostraCodigos();
            mostraRotulosDaLinha();
        }
        if (m_rotuloInvestimento)
            confereInvestimento(false);
    });
    connect(&cds, &TClientDataSet::dataReset, this, [this] { mostraCodigos(); });
    // Cancelling an edit shows the stored row's codes again; the names beside the lookups are
    // those of the edit just ended.
    connect(&cds, &TClientDataSet::stateChanged, this, [this] {
        if (dataSet()->state() == DsState::Browse) {
            mostraCodigos();
            // Clears each lookup label first; the next call then refills those listed in
            // rotulosDaLinha. In the opposite order they would end up empty.
            limpaRotulos();
            mostraRotulosDaLinha();
            habilitaDependentes();
        }
    });
    // Runs on Incluir and Alterar, with novo true for a new row. The attachments are prepared
    // first, and the dependent panel is set near the end because it reads the Sim/Não buttons that
    // the steps before may change.
    aoEntrarEdicao = [this](bool novo) {
        if (m_anexos)
            m_anexos->iniciaEdicao();
        if (m_rotuloInvestimento) {
            confereInvestimento(false);
            // on Alterar the investment is usually kept and the percentage is what changes; a new
            // row starts at its investment, the record's first field
            if (QWidget* w = controle(QStringLiteral("PERCRENTAB")); w && !novo)
                w->setFocus();
        }
        if (novo) {
            // These combos are not bound to the dataset, so on a new row they would go on showing
            // the codes of the row seen before.
            for (const CampoDoc& c : m_tela.campos)
                if (c.tipo == ControleDoc::Codigo)
                    qobject_cast<QComboBox*>(m_controles.value(c.campo))->setCurrentIndex(-1);
            if (m_tela.aoIncluir) {
                m_tela.aoIncluir(*dataSet());
                // aoIncluir writes to the dataset alone; this brings its values into the combos
                // and buttons.
                mostraCodigos();
            }
        }
        habilitaDependentes();
        mostraRotulosDaLinha();
    };
    aposGravar = [this] { mostraCodigos(); };
    // An optional value: when a screen gives none, the base form's own tolerance stays as it is.
    if (m_tela.toleranciaGravacao)
        defineToleranciaGravacao(*m_tela.toleranciaGravacao);
    if (m_tela.imprimeInvestimentos)
        connect(adicionaBotao(QStringLiteral("BtnImprimir"), QStringLiteral("Imprimir")), &QPushButton::clicked, this,
                [this] { protegido([this] { AbreRelacaoInvestimentos(conexao(), this); }); });
    for (const QString& campo : m_tela.confereEntidadeEm)
        if (auto* ed = qobject_cast<QLineEdit*>(controle(campo)))
            connect(ed, &QLineEdit::editingFinished, this, [this] { confereEntidadeNaSaida(); });
    // Called by the save; false stops it. The order matters: the fields are tested before the
    // exercise is written, and the file is sent last, so a row refused for a blank field sends
    // nothing.
    validacoes = [this] {
        if (!testa())
            return false;
        if (!m_tela.campoExercicio.isEmpty()) {
            // also on an earlier exercise's row
            TClientDataSet& dados = *dataSet();
            const int i = dados.fieldIndex(m_tela.campoExercicio);
            // The exercise is held as text and converted to the type of its column. With no
            // exercise open the column becomes null instead of an empty text.
            dados.setValue(m_tela.campoExercicio,
                           m_exercicio.isEmpty() ? fb::Value() : fromVariant(QVariant(m_exercicio), dados.field(i)));
        }
        return !m_anexos || m_anexos->envia();
    };
    // Stays an empty function when the screen sets no condition for deleting.
    std::function<bool()> recusa;
    if (m_tela.antesExcluir)
        recusa = [this] { return m_tela.antesExcluir(*this); };
    // With attachments the deletion check is handed to them to install along with their own hooks;
    // assigning antesExcluir here as well would replace what they set.
    if (m_anexos)
        m_anexos->instalaNaTela(recusa);
    else
        antesExcluir = recusa;
}

// Returns false for a number that is not valid, after a message and with the focus back on the
// edit. In the other cases the edit can be left.
bool TFrmRPPSDocumento::confereNumero(const CampoDoc& c)
{
    auto* ed = qobject_cast<QLineEdit*>(controle(c.campo));
    const NumeroInvest n = ValidaNumeroInvest(ed->displayText(), c.aceitaZeros);
    // Nothing typed is accepted here; whether the number is required is decided by the screen's
    // tests or by the table.
    if (n.estado == NumeroInvest::SemDigitos)
        return true;
    if (n.estado == NumeroInvest::Invalido) {
        MostraCaixa(c.aceitaZeros ? QStringLiteral("Campo Numero da Autorização Inválido!")
                                  : QStringLiteral("Campo Numero do Investimento Inválido!"),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        if (ed->isEnabled())
            ed->setFocus();
        return false;
    }
    // Outside an insert or edit nothing is stored, and a number already in normal form is not
    // written again.
    if ((dataSet()->state() == DsState::Insert || dataSet()->state() == DsState::Edit)
        && dataSet()->value(c.campo).toStringOrEmpty() != n.numero)
        dataSet()->setValue(c.campo, n.numero);
    m_vinculo->atualiza();
    return true;
}

// Gives null for a column without a control. Most callers test for it; the casts in this class
// that do not are reached just for fields of the matching kind.
QWidget* TFrmRPPSDocumento::controle(const QString& campo) const
{
    return m_controles.value(campo);
}

// The text on the screen, not the stored value. For a combo it is the whole item, such as "2 -
// Semestral", so comparing it with a bare code would fail. A column without a control gives an
// empty text.
QString TFrmRPPSDocumento::texto(const QString& campo) const
{
    QWidget* w = controle(campo);
    if (w && w->findChild<QButtonGroup*>()) {
        const int id = w->findChild<QButtonGroup*>()->checkedId();
        // checkedId is -1 when neither button is chosen, and that gives the empty text the tests
        // look for.
        return id == 0 ? QStringLiteral("S") : id == 1 ? QStringLiteral("N") : QString();
    }
    if (auto* cb = qobject_cast<QComboBox*>(w))
        return cb->currentText();
    if (auto* ed = qobject_cast<QLineEdit*>(w))
        return ed->text();
    return QString();
}

// Reads MEXER from the first row of CADCLI; an empty table gives an empty text, which is later
// stored as null.
QString TFrmRPPSDocumento::exercicioAberto() const
{
    TFDQuery q(conexao());
    q.setSQL(QStringLiteral("SELECT MEXER FROM CADCLI"));
    q.open();
    return q.eof() ? QString() : q.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
}

QString TFrmRPPSDocumento::rotuloInvestimento() const
{
    return m_rotuloInvestimento ? m_rotuloInvestimento->text() : QString();
}

// Writes the investment's number and type beside its code. With pesquisaSeFaltar an unknown code
// also opens the lookup, but just during an insert or edit; the calls that merely redraw pass
// false so that moving through the rows opens no window.
void TFrmRPPSDocumento::confereInvestimento(bool pesquisaSeFaltar)
{
    auto* ed = qobject_cast<QLineEdit*>(controle(QStringLiteral("CODIGO")));
    const QString codigo = ed->text().trimmed();
    // Cleared before anything else, so an empty or unknown code does not keep the name of the row
    // before.
    m_rotuloInvestimento->clear();
    if (codigo.isEmpty())
        return;
    if (const std::optional<QString> nome = nomeInvestimento(codigo)) {
        m_rotuloInvestimento->setText(*nome);
        return;
    }
    if (!pesquisaSeFaltar || (dataSet()->state() != DsState::Insert && dataSet()->state() != DsState::Edit))
        return;
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Investimentos");
    p.sql = QStringLiteral("SELECT Codigo, Num_Invest, Tipo FROM ZOVEV_INVEST ORDER BY Num_Invest");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        dataSet()->setValue(QStringLiteral("CODIGO"), linha->value(QStringLiteral("CODIGO")));
        m_vinculo->atualiza();
        // The chosen code goes through the same check to get its label. Passing false keeps this
        // second call from opening the lookup again.
        confereInvestimento(false);
    }
    if (ed->isEnabled())
        ed->setFocus();
}

// Returns an empty text when no valid name can be made; the user has then already been told about
// a name that is too long.
QString TFrmRPPSDocumento::nomeDocumento()
{
    // a year, month or number Confirmar would refuse names no file: refused here the same way
    if (!confereValoresDigitados())
        return QString();
    const QStringList f = m_tela.fontesNome(*this);
    // value gives an empty text for a part that is not in the list, so a short list does not fail
    // here.
    const QString nome = NomeArquivoTribunal(m_tela.prefixo, f.value(0), f.value(1), f.value(2));
    // For the reserves' screen, limit 21, a six-digit number gives RESC_202403_123456.PDF with 22
    // characters, one too many.
    if (!CabeNoNome(nome, m_tela.largura)) {
        // The name could not be stored whole nor sent to the court: refused before any file is
        // taken, rather than cut or lost at the save.
        MostraCaixa(MensagemNomeLongo(nome, m_tela.largura), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return QString();
    }
    return nome;
}

// Stores the code of the item the user picked. The dataset gets a number, never the text of the
// item.
void TFrmRPPSDocumento::escolheCodigo(const CampoDoc& c, int indice)
{
    auto* cb = qobject_cast<QComboBox*>(controle(c.campo));
    const QString item = cb->itemText(indice);
    if (EmBranco(item))
        return; // the empty item changes nothing
    // Items that show a description alone carry their code as data. The others have none, so the
    // code is read from the start of the text: "2 - Semestral" gives 2.
    const QVariant proprio = cb->itemData(indice);
    const int codigo = proprio.isValid() ? proprio.toInt() : item.left(c.larguraCodigo).trimmed().toInt();
    exigeEdicao();
    dataSet()->setValue(c.campo, codigo);
    if (!c.refaz.isEmpty())
        refazDependente(c, codigo);
}

// Refills the combo named by refaz for the new code and leaves it unselected. The dataset still
// holds the old dependent value at that point, but the tests read the combo, so Confirmar asks for
// a new choice.
void TFrmRPPSDocumento::refazDependente(const CampoDoc& c, int codigo)
{
    auto* dep = qobject_cast<QComboBox*>(controle(c.refaz));
    if (!dep || !m_tela.itensDependentes)
        return;
    dep->clear();
    dep->addItems(m_tela.itensDependentes(c.refaz, codigo));
    dep->setCurrentIndex(-1);
}

// Brings the code combos and Sim/Não buttons in line with the current row, since they are not
// bound to the dataset. With the dataset closed or empty they are cleared.
void TFrmRPPSDocumento::mostraCodigos()
{
    TClientDataSet& cds = *dataSet();
    for (const CampoDoc& c : m_tela.campos) {
        if (c.tipo == ControleDoc::SimNao) {
            const QString v = cds.active() && !cds.isEmpty() ? cds.value(c.campo).toStringOrEmpty().trimmed() : QString();
            // Children come in the order they were created, so index 0 is Sim and index 1 is Não.
            const QList<QRadioButton*> rb = controle(c.campo)->findChildren<QRadioButton*>();
            auto* grupo = rb.first()->group();
            // An exclusive group does not let its checked button be unchecked. Lifting the rule
            // for a moment allows a row with neither answer to show both buttons empty.
            grupo->setExclusive(false);
            rb.at(0)->setChecked(v == QLatin1String("S"));
            rb.at(1)->setChecked(v == QLatin1String("N"));
            grupo->setExclusive(true);
            continue;
        }
        if (c.tipo != ControleDoc::Codigo)
            continue;
        auto* cb = qobject_cast<QComboBox*>(controle(c.campo));
        const fb::Value v = cds.active() && !cds.isEmpty() ? cds.value(c.campo) : fb::Value();
        // A null, a blank or a text that is not a number becomes 0, and codes below 1 select
        // nothing.
        const int codigo = v.isNull() ? 0 : v.toStringOrEmpty().trimmed().toInt();
        if (codigo < 1) {
            cb->setCurrentIndex(-1);
            continue;
        }
        // The dependent combo is refilled before its own turn in this loop, so the stored code
        // finds the right items.
        if (!c.refaz.isEmpty())
            refazDependente(c, codigo);
        // Lists without item data are selected by position: code 3 is index 2, and a code beyond
        // the last item selects nothing. Such lists must hold codes 1, 2, 3 and so on without
        // gaps.
        if (c.itensTribunal.soDescricao)
            cb->setCurrentIndex(cb->findData(codigo)); // items carry their codes
        else
            cb->setCurrentIndex(codigo - 1 < cb->count() ? codigo - 1 : -1);
    }
}

// Runs when the edit is left and again from testa. It does nothing outside an insert or edit, so
// browsing does not alter a stored number.
void TFrmRPPSDocumento::formataAtas()
{
    if (dataSet()->state() != DsState::Insert && dataSet()->state() != DsState::Edit)
        return;
    for (const CampoDoc& c : m_tela.campos) {
        if (c.tipo != ControleDoc::Ata)
            continue;
        auto* ed = qobject_cast<QLineEdit*>(controle(c.campo));
        const QString f = FormataNumeroAta(ed->text());
        // A number already in its final form is left alone, which makes a second call harmless.
        if (f == ed->text())
            continue;
        ed->setText(f);
        dataSet()->setValue(c.campo, f.isEmpty() ? fb::Value() : fb::Value(f));
    }
}

// A column without a control is reported as filled, so a misspelt name in a test would let a blank
// field pass without notice.
bool TFrmRPPSDocumento::emBranco(const QString& campo) const
{
    return vazio(controle(campo));
}

// The result is always false, which lets a test show its message, move the focus and refuse the
// save in one return statement.
bool TFrmRPPSDocumento::pede(const QString& mensagem, const QString& campo)
{
    MostraCaixa(mensagem, QStringLiteral("Atenção"), MsgTipo::Aviso);
    QWidget* w = controle(campo);
    if (w && w->isEnabled())
        w->setFocus();
    return false;
}

// The panel is enabled under two conditions, a row being edited and "S" chosen, so the certificate
// fields cannot be changed while browsing.
void TFrmRPPSDocumento::habilitaDependentes()
{
    if (!m_painelDependente)
        return;
    const DsState st = dataSet()->state();
    const bool editando = st == DsState::Insert || st == DsState::Edit;
    m_painelDependente->setEnabled(editando && texto(m_campoHabilita) == QLatin1String("S"));
}

// The investment's label is not in this map and keeps its text; confereInvestimento takes care of
// it.
void TFrmRPPSDocumento::limpaRotulos()
{
    for (QLabel* l : std::as_const(m_rotulos))
        l->clear();
}

QString TFrmRPPSDocumento::rotuloPesquisa(const QString& campo) const
{
    QLabel* l = m_rotulos.value(campo);
    return l ? l->text() : QString();
}

// Looks up the names for the row on display with one query per listed column, run each time the
// current row changes while browsing. A listed column that has no label or no field is skipped.
void TFrmRPPSDocumento::mostraRotulosDaLinha()
{
    for (const QString& campo : m_tela.rotulosDaLinha) {
        QLabel* rotulo = m_rotulos.value(campo);
        const CampoDoc* c = nullptr;
        for (const CampoDoc& x : m_tela.campos)
            if (x.campo == campo)
                c = &x;
        if (!rotulo || !c)
            continue;
        // Cleared before the value is looked at, so a null or unknown code leaves an empty label,
        // not the name of the row before.
        rotulo->clear();
        const fb::Value v = dataSet()->active() && !dataSet()->isEmpty() ? dataSet()->value(campo) : fb::Value();
        if (v.isNull())
            continue;
        protegido([&] {
            TFDQuery q(conexao());
            q.setSQL(c->pesquisa.confere);
            q.setParam(QStringLiteral("VALOR"), v);
            q.open();
            if (!q.eof())
                rotulo->setText(q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed());
        });
    }
}

// No value means that the code does not exist. A text that is no number is looked up as 0.
std::optional<QString> TFrmRPPSDocumento::nomeInvestimento(const QString& codigo)
{
    TFDQuery q(conexao());
    q.setSQL(QStringLiteral("SELECT NUM_INVEST, TIPO FROM ZOVEV_INVEST WHERE CODIGO = :CODIGO"));
    q.setParam(QStringLiteral("CODIGO"), codigo.toLongLong());
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.value(QStringLiteral("NUM_INVEST")).toStringOrEmpty().trimmed() + QStringLiteral(" - Tipo: ")
           + q.value(QStringLiteral("TIPO")).toStringOrEmpty().trimmed();
}

// No value means the code is not in the list; an empty string means it exists but its name is not
// to be shown. Callers that test for existence must not take the empty string for a failure.
std::optional<QString> TFrmRPPSDocumento::nomeNaLista(const CampoDoc& c, const QString& valor)
{
    bool numero = true;
    const qlonglong n = valor.toLongLong(&numero);
    // On a numeric lookup a text that is not a number, or one too large for 64 bits, is refused
    // without asking the database. On a text lookup a failed conversion is ignored.
    if (c.pesquisa.numerico && !numero)
        return std::nullopt;
    TFDQuery q(conexao());
    q.setSQL(c.pesquisa.confere);
    q.setParam(QStringLiteral("VALOR"), c.pesquisa.numerico ? fb::Value(n) : fb::Value(valor));
    q.open();
    if (q.eof())
        return std::nullopt;
    return c.pesquisa.mostraNome ? q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed() : QString();
}

// Reads the table from its file at each call and returns the description of the first row with
// this code. Codes are compared as text, so "01" does not match "1". The folder is set in
// showEvent, so a call before that looks in no court folder.
std::optional<QString> TFrmRPPSDocumento::nomeNoTribunal(const CampoDoc& c, const QString& valor) const
{
    TClientDataSet tabela;
    tabela.loadFromPacket(loadPacketFile(QDir(m_pastaTribunal).filePath(c.pesquisa.arquivo)));
    if (!tabela.active())
        tabela.open();
    for (tabela.first(); !tabela.eof(); tabela.next())
        if (tabela.value(c.pesquisa.coluna).toStringOrEmpty().trimmed() == valor)
            return tabela.value(c.pesquisa.colunaNome).toStringOrEmpty().trimmed();
    return std::nullopt;
}

// Decides what leaving a lookup edit does. A known code gets its name; an unknown one opens the
// lookup or clears the label, according to pesquisaSeFaltar; an empty one opens the lookup when
// pesquisaSeVazio allows it.
void TFrmRPPSDocumento::confere(const QString& campo)
{
    const DsState st = dataSet()->state();
    if (st != DsState::Insert && st != DsState::Edit)
        return;
    // The search is expected to succeed, since the column comes from a field of this same screen;
    // c is used below without a null test.
    const CampoDoc* c = nullptr;
    for (const CampoDoc& x : m_tela.campos)
        if (x.campo == campo)
            c = &x;
    const QString valor = texto(campo).trimmed();
    if (valor.isEmpty() && !c->pesquisa.pesquisaSeVazio)
        return;
    if (!valor.isEmpty()) {
        if (const std::optional<QString> nome = nomeNaLista(*c, valor)) {
            if (c->pesquisa.mostraNome)
                m_rotulos.value(campo)->setText(*nome);
            return;
        }
    }
    if (!valor.isEmpty() && !c->pesquisa.pesquisaSeFaltar) {
        m_rotulos.value(campo)->clear();
        return;
    }
    pesquisa(*c);
}

// Opens the lookup and takes the chosen row's code into the current row. A cancelled lookup
// changes no value, though a lookup on a court file has its label cleared beforehand.
void TFrmRPPSDocumento::pesquisa(const CampoDoc& c)
{
    PedidoPesquisa p;
    p.titulo = c.pesquisa.titulo;
    p.sql = c.pesquisa.sql;
    if (!c.pesquisa.arquivo.isEmpty()) {
        // A lookup on a court table is given the path of its file; its SQL stays empty.
        p.arquivoXml = QDir(m_pastaTribunal).filePath(c.pesquisa.arquivo);
        m_rotulos.value(c.campo)->clear();
    }
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        // Comes before the write, so a choice cannot be stored in a row that is not being edited.
        exigeEdicao();
        // Column names are put in upper case because unquoted names and aliases come back that way
        // from the database: the alias codigo arrives as CODIGO.
        dataSet()->setValue(c.campo, linha->value(c.pesquisa.coluna.toUpper()));
        m_vinculo->atualiza();
        const QString nome = c.pesquisa.colunaNome.isEmpty() ? QStringLiteral("NOME") : c.pesquisa.colunaNome.toUpper();
        if (c.pesquisa.mostraNome)
            m_rotulos.value(c.campo)->setText(linha->value(nome).toStringOrEmpty().trimmed());
    }
    // The focus returns to the code edit after a choice and after a cancelled lookup alike.
    if (QWidget* w = controle(c.campo); w && w->isEnabled())
        w->setFocus();
}

// Refills the combos whose items come from the court's files. It leaves them unselected, so
// mostraCodigos has to run afterwards, as showEvent does.
void TFrmRPPSDocumento::carregaItensTribunal()
{
    for (const CampoDoc& c : m_tela.campos) {
        if (c.itensTribunal.arquivo.isEmpty())
            continue;
        auto* cb = qobject_cast<QComboBox*>(controle(c.campo));
        // The form can be shown more than once; without this the items would be added again each
        // time.
        cb->clear();
        TClientDataSet tabela;
        tabela.loadFromPacket(loadPacketFile(QDir(m_pastaTribunal).filePath(c.itensTribunal.arquivo)));
        if (!tabela.active())
            tabela.open();
        const ItensTribunal& it = c.itensTribunal;
        for (tabela.first(); !tabela.eof(); tabela.next()) {
            const QString codigo = tabela.value(it.colunaCodigo).toStringOrEmpty().trimmed();
            const QString descricao = tabela.value(it.colunaDescricao).toStringOrEmpty().trimmed();
            // An empty list of codes means no filter. Otherwise codes are compared as text,
            // exactly as written in the descriptor.
            if (!it.codigos.isEmpty() && !it.codigos.contains(codigo))
                continue;
            // A width of 0 keeps the whole description. The code goes into the item data, where
            // escolheCodigo and mostraCodigos look for it.
            if (it.soDescricao)
                cb->addItem(it.larguraDescricao > 0 ? descricao.left(it.larguraDescricao) : descricao, codigo.toInt());
            else
                cb->addItem(ZerosAEsquerda(codigo, c.larguraCodigo) + QStringLiteral(" - ") + descricao);
        }
        cb->setCurrentIndex(-1);
    }
}

// Unlike confere, an unknown code here opens the lookup whatever the field's settings are, and an
// empty one never does.
void TFrmRPPSDocumento::confereTribunal(const CampoDoc& c)
{
    const DsState st = dataSet()->state();
    const QString valor = texto(c.campo).trimmed();
    if (valor.isEmpty() || (st != DsState::Insert && st != DsState::Edit))
        return;
    if (const std::optional<QString> nome = nomeNoTribunal(c, valor)) {
        m_rotulos.value(c.campo)->setText(*nome);
        return;
    }
    m_rotulos.value(c.campo)->clear();
    pesquisa(c);
}

// A screen with its own tests has them used in place of the list, not in addition to it, so a pair
// added to testes would have no effect there.
bool TFrmRPPSDocumento::testa()
{
    // Confirmar pressed from inside the minutes edit formats it as leaving the edit does.
    formataAtas();
    if (m_tela.testesProprios)
        return m_tela.testesProprios(*this);
    for (const auto& [campo, mensagem] : m_tela.testes) {
        QWidget* w = controle(campo);
        if (!vazio(w))
            continue;
        MostraCaixa(mensagem, QStringLiteral("Atenção"), MsgTipo::Aviso);
        // A disabled control cannot take the focus; the message alone then tells the user what is
        // missing.
        if (w && w->isEnabled())
            w->setFocus();
        return false;
    }
    return true;
}

// The order of the steps matters: the folder comes first because the item lists are read from it,
// the lists come before aoMostrar, which may read them, and the row is redrawn last because
// refilling a combo clears its selection.
void TFrmRPPSDocumento::showEvent(QShowEvent* e)
{
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. The exercise, folder and lists are not read again then; the row below still is.
    if (!e->spontaneous()) {
        if (m_anexos)
            m_anexos->mostraIntegracao();
        if (!m_tela.campoExercicio.isEmpty())
            m_exercicio = exercicioAberto();
        const bool usaTribunal = std::any_of(m_tela.campos.cbegin(), m_tela.campos.cend(),
                                             [](const CampoDoc& c) { return c.tipo == ControleDoc::Tribunal; });
        const bool itensTribunal = std::any_of(m_tela.campos.cbegin(), m_tela.campos.cend(),
                                               [](const CampoDoc& c) { return !c.itensTribunal.arquivo.isEmpty(); });
        // The folder is asked for just when a field or the screen's flag needs it, and not at all
        // if the function was left empty.
        if ((usaTribunal || itensTribunal || m_tela.pedePastaAoMostrar) && pastaTribunal)
            m_pastaTribunal = pastaTribunal();
        if (itensTribunal)
            protegido([this] { carregaItensTribunal(); });
        if (m_tela.aoMostrar)
            protegido([this] { m_tela.aoMostrar(*this); });
    }
    TFrmCadastroPrev::showEvent(e);
    m_vinculo->atualiza();
    mostraCodigos();
    mostraRotulosDaLinha();
    if (m_rotuloInvestimento)
        confereInvestimento(false);
}

// Registers a creation function per screen; no form or dataset is touched until one of them is
// opened.
void RegistraTelasDocumentoRPPS()
{
    for (const TelaDocumento& t : TelasDocumento()) {
        const QString classe = t.classe;
        // Captures its own copy of the class name, since the loop variable is gone by the time the
        // function is called.
        ui::RegistraTelaManual(classe, [classe](QWidget* dono) -> QWidget* {
            // The pointer can be used without a test because the name was taken from the same
            // fixed list. The dataset and connection are fetched at opening time, so DM must exist
            // by then and not at registration.
            const TelaDocumento& tela = *TelaDocumentoPorClasse(classe);
            return new TFrmRPPSDocumento(tela, DM->Cadeias().cds(tela.cds), DM->Conexao, dono);
        });
    }
}

} // namespace orvek::entry
