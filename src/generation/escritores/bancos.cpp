/*
 * Builds the table writers for a run's bank files: branches, opened, closed and reactivated
 * accounts, documents of closed accounts and the bank reconciliation. A writer joins a layout, a
 * query with its parameters and hooks: aoAbrir loads what the rows need, mapear turns the query's
 * current row into output rows, and aoTerminar does the closing checks and notices where it is
 * set. The account files share one account query, one row reader and one set of checks, so they
 * agree on how an account is keyed. Problems in the data are registered as findings and the row is
 * still written, while an unusable year or sequence number stops the generation with ErroGeracao.
 * Hooks that need common data hold it through a shared pointer, because they run after the
 * function that built them has returned.
 */
#include "generation/escritores/bancos.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/exportaranexo.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QDate>
#include <QHash>

#include <limits>

#include <memory>

namespace {

// ---- Findings ---------------------------------------------------------------

const QString DicaManutencao = QStringLiteral("Módulo Dadire > Conta Corrente > Manutenção");
const QString DicaTabela = QStringLiteral("Verificar se respectivo arquivo está na pasta de geração");
const QString DicaIntegracoes = QStringLiteral("Configurações de Integrações");
const QString DicaConciliacao = QStringLiteral("Dadire > Conta Corrente > 4 - Conciliação Bancária");

const TTabelaAchados& Achados()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // The hint constants it copies are initialised at program start, so it must not be asked for
    // during the static initialisation of another source.
    static const TTabelaAchados tabela = {
        {"AGENCIA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"AGENCIA.0001", "Código do Banco", "E", DicaManutencao},
        {"AGENCIA.0002", "Código do Banco", "E", DicaManutencao},
        {"AGENCIA.0003", "Código da Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA.00001", "CNPJ", "E", DicaManutencao},
        {"CONTA_BANCARIA.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA.00003", "Banco", "E", DicaManutencao + QStringLiteral("%1")}, // hint + " (Conta: ...)"
        {"CONTA_BANCARIA.00004", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_INATIVA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA_INATIVA.00001", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INATIVA.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INATIVA.00003", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA_REATIVADA.00001", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.00003", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_REATIVADA.00004", "Conta Reativada", "E", DicaIntegracoes},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.0000", "Tabela de Bancos", "A", DicaTabela},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00001", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00002", "Banco", "E", DicaManutencao},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00003", "Agência", "E", DicaManutencao},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00004", "Conta Inativa", "E", DicaIntegracoes},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00005", "Conta Inativa", "E", DicaIntegracoes},
        {"CONTA_BANCARIA_INAT_DOCUMENTO.00006", "Conta Inativa", "E", DicaIntegracoes},
        {"INAT_DOCUMENTO.00007", "INAT_DOCUMENTO", "A", "Informativo"},
        {"CONCILIACAO_BANCARIA.0001", "Tipo de Documento", "E", DicaConciliacao},
        {"CONCILIACAO_BANCARIA.0002", "Número do Documento", "E", DicaConciliacao},
        {"CONCILIACAO_BANCARIA.0003", "(Validacao ATI17-02) Diferença entre Saldos", "A", "%1"}, // hint: the balances
        {"CONCILIACAO_BANCARIA.0004", "Conciliacao", "A", "Informativo"},
        {"CONCILIACAO_BANCARIA.0005", "Conciliacao Bancaria", "E",
         "Dadire > Conta Corrente > Documentos da Conta: informe o nome do arquivo PDF do documento."},
        {"CONCILIACAO_BANCARIA.00009", "Conciliacao Bancaria", "E", DicaIntegracoes},
        {"CONCILIACAO_BANCARIA.00010", "Conciliacao Bancaria", "E", DicaIntegracoes},
    };
    return tabela;
}

// Finds the declaration by a plain scan, which is enough for a table this short. The reference
// points into the static table, so the caller may keep it.
const TAchadoEscritor& achadoDe(const QString& codigo)
{
    for (const TAchadoEscritor& a : Achados())
        if (a.codigo == codigo)
            return a;
    // An undeclared code is a mistake in the program, not in the data, so it stops the run instead
    // of giving a finding without title or hint.
    throw ErroGeracao(QStringLiteral("Ocorrência %1 não declarada.").arg(codigo));
}
// ---- Shared pieces ----------------------------------------------------------

const QString Mensal = TiposCarga::CargaMensal;

// The court's bank table, or the ".0000" warning; while it is closed the
// existence check of the bank code is skipped.
void carregarBancos(TServicosEscrita& m, const QString& tag)
{
    // The call yields a value only on failure, and that value is the reason shown in the message.
    // The row number is 0 because the warning belongs to the file: it is raised on opening, before
    // a row has been mapped.
    if (const auto erro = CarregarTabelaOuMotivo(m, TabelasAplic::Banco))
        RegistrarAchado(m, Achados(), tag + QStringLiteral(".0000"),
                        QStringLiteral("Falha ao carregar/arquivo não encontrado: \"BANCO.XML\", erro: \"") + *erro
                            + QStringLiteral("\""),
                        0);
}

// Answers true only when the table is open and the code is absent from it. With the table closed
// the answer is false, so one missing table gives a single warning and not an error for each row.
bool bancoInexistente(const TServicosEscrita& m, const QString& banco)
{
    const TTabelaReferencia& bancos = m.Referencia(TabelasAplic::Banco);
    // Aberta has to be tested first, so that a table that failed to load is not searched.
    // Localizar gives a position, and a negative one means not found.
    return bancos.Aberta() && bancos.Localizar({QStringLiteral("BCO_CODIGO")}, {banco}) < 0;
}

// The text the account type is read from: class, "-", the first four digits of the ledger account.
QString textoTipoConta(const QString& alias)
{
    // The alias goes into both marks of the text. An account with CLASSPI '1' and BALCO
    // '11112010101' gives "1-1111"; with both null it gives "0-", since without COALESCE a single
    // null would make the whole text null. TipoContaBancaria turns the result into the type that
    // is written.
    return QStringLiteral("COALESCE(%1.CLASSPI, '0') || '-' || SUBSTRING(COALESCE(%1.BALCO, '') FROM 1 FOR 4)").arg(alias);
}

// The accounts the account files send: every account of DESCON A but the cash
// accounts, with its branch G when one is registered. `colunas` and `juncoes`
// extend the select, `condicao` is the file's window.
QString populacaoContas(const TContextoRodada& rod, const QString& colunas, const QString& juncoes, const QString& condicao)
{
    // The pieces are joined in the order columns, joins, condition, and the '?' marks must meet
    // their values in that same order. Callers here put marks in `condicao` alone. COALESCE keeps
    // accounts with no ledger code: a null BALCO would make the NOT STARTING WITH test unknown and
    // drop the row. The text of FiltraDB is appended last, so it has to continue the WHERE
    // condition.
    return QStringLiteral("SELECT A.EMPRESA, A.CONTA, A.BANCO, A.AGENCIA, G.AGENCIA_XML, A.CONTAC, ")
           + textoTipoConta(QStringLiteral("A")) + QStringLiteral(" AS TIPO_CONTA") + colunas
           + QStringLiteral(" FROM DESCON A") + JuncaoAgenciaDaConta(QStringLiteral("G"), QStringLiteral("A")) + juncoes
           + QStringLiteral(" WHERE COALESCE(A.BALCO, '') NOT STARTING WITH '3111' AND ") + condicao
           + rod.FiltraDB(QStringLiteral("A"));
}

// The account of the general query's row, as every account file writes it.
struct TContaLinha
{
    // The values as stored are kept beside `escrita`, the branch and number in their output form.
    // Checks and messages use the stored ones, so the user sees what is in the database; the
    // records take `escrita`.
    QString conta; // internal code
    QString banco;
    QString agencia; // as stored
    QString contac;  // as stored
    TAgenciaConta escrita;
};

// Reads the row the general query stands on, so it belongs at the start of mapear, before the
// checks and before escreverConta.
TContaLinha contaDaLinha(TServicosEscrita& m)
{
    TContaLinha c;
    c.conta = texto(m, "CONTA");
    c.banco = texto(m, "BANCO");
    c.agencia = texto(m, "AGENCIA");
    c.contac = texto(m, "CONTAC");
    // The padding switch of the run goes in as the text SimNao makes of it, and
    // AgenciaContaBancaria compares that text with "S".
    c.escrita
        = AgenciaContaBancaria(c.agencia, texto(m, "AGENCIA_XML"), c.contac, SimNao(m.Rodada().zeroAEsquerdaNaContaBancaria));
    // A side effect that escreverConta depends on: the account type is not part of TContaLinha but
    // goes to the file context, from where it is written as CCBCO_Tipo. Leaving this call out
    // would leave the type of an earlier row there.
    m.Arquivo().ccbcoTipo = TipoContaBancaria(texto(m, "TIPO_CONTA"));
    return c;
}

// Bank blank, bank not in the court's table, branch blank: the account files'
// three checks, by their codes.
void verificarBancoAgencia(TServicosEscrita& m, const TContaLinha& c, const QString& vazio, const QString& inexistente,
                           const QString& semAgencia, const QString& dicaInexistente = {})
{
    // The row number is taken once so that the findings of one account point at the same row.
    // Nothing here stops the row: the caller writes it whatever was found.
    const int linha = m.Geral().RecNo();
    // A blank bank is reported as blank and not looked up as well, so the bank yields at most one
    // finding. `dicaInexistente` fills the "%1" in the hint of CONTA_BANCARIA.00003; the other
    // files leave it empty.
    if (EmBranco(c.banco))
        RegistrarAchado(m, Achados(), vazio,
                        QStringLiteral("Código do Banco não pode ser vazio (Conta: ") + c.contac + QStringLiteral(")"), linha);
    else if (bancoInexistente(m, c.banco))
        RegistrarAchado(m, Achados(), inexistente,
                        QStringLiteral("Código do Banco não encontrado nas Tabela de Bancos do Aplic"), linha,
                        dicaInexistente);
    // Tested apart from the bank, so an account lacking both gets two findings.
    if (EmBranco(c.agencia))
        RegistrarAchado(m, Achados(), semAgencia,
                        QStringLiteral("Codigo da Agência não pode ser vazio (Conta: ") + c.contac + QStringLiteral(")"),
                        linha);
}

// The first four fields of every account record.
void escreverConta(const TContextoRodada& rod, const TContextoArquivo& arq, DataPacket& saida, int r, const TContaLinha& c)
{
    // Row r must already exist. The bank code goes out as stored, while branch and number come
    // from `escrita` and the type from the file context that contaDaLinha filled.
    Definir(saida, r, "BCO_Codigo", c.banco);
    Definir(saida, r, "AGN_Codigo", c.escrita.agencia);
    Definir(saida, r, "CCBCO_Numero", c.escrita.conta);
    Definir(saida, r, "CCBCO_Tipo", arq.ccbcoTipo);
}

// 1 January of the run's exercise.
QDate primeiroDeJaneiro(const TContextoRodada& rod)
{
    // The flag tells a year that cannot be read from a number. Without it toInt would give 0, and
    // a QDate of year 0 is invalid, so the queries would get a date without a value.
    bool ok = false;
    const int ano = rod.anoTexto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Ano de referência inválido para a carga: %1.").arg(rod.anoTexto));
    return QDate(ano, 1, 1);
}

// The key of a bank account, first in every account file.
TLeiaute camposConta()
{
    // The widths 10 and 16 are the ones AgenciaContaBancaria pads or cuts to, so a change here has
    // to be made there too. The reconciliation layouts declare these four fields themselves, with
    // the same widths.
    return {CampoTexto("BCO_Codigo", 3), CampoTexto("AGN_Codigo", 10), CampoTexto("CCBCO_Numero", 16),
            CampoTexto("CCBCO_Tipo", 1)};
}

// The notice of the file service is the file's own: cleared before the first row.
void limparAvisoServidor(TEscritorTabela& e)
{
    // Wraps the opening hook the writer has at this moment, so it must be called after aoAbrir is
    // assigned: a later assignment would throw the wrapper away. The old hook is copied because
    // the next statement overwrites e.aoAbrir, and the wrapper has to call the earlier one, not
    // itself.
    const TGanchoEscritor antes = e.aoAbrir;
    e.aoAbrir = [antes](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        arq.logServidorArquivos.clear();
        if (antes)
            antes(rod, arq, m);
    };
}

// A document of ZOVEV_DESCON_DOC as one row gives it: its key, court name and
// file-service identifier.
struct TDocumentoConta
{
    // A null key means that no document was found, which is how a default-constructed value reads.
    // The readers below fill the struct by position, so the order key, name, identifier must be
    // kept.
    QVariant chave;
    QString nome;
    QVariant idArquivo;
};

// The export of an account document: the BLOB of its own row (by key) or the
// file-service file of that row's identifier.
TAnexo anexoDocumento(const TDocumentoConta& d, const QString& nome, int tamanho, const QString& codigoErro,
                      const QString& contaTexto)
{
    // `nome` comes apart from d.nome because the closed-account file may use a standard name when
    // the document has none. The message and the suffix carry the account text the caller chooses.
    TAnexo a;
    a.nomeArquivo = nome;
    a.tamanhoMaximo = tamanho;
    a.tabela = QStringLiteral("ZOVEV_DESCON_DOC");
    a.condicaoChave = QStringLiteral("PK_ZOVEV_DESCON_DOC = ?");
    // One value for the one '?' in the condition above; the two must change together.
    a.chave = {d.chave};
    // False for a document that was not found, whose key is null and could match no row.
    a.guarda = !d.chave.isNull();
    a.idArquivo = d.idArquivo;
    a.codigoErro = codigoErro;
    // Takes the title from the findings table, so a code missing there throws here, before the
    // export begins.
    a.titulo = achadoDe(codigoErro).titulo;
    a.textoSemArquivo = QStringLiteral("API. Não retornou o pdf do documento da conta n.º ") + contaTexto;
    a.sufixo = QStringLiteral(" Conta n.º ") + contaTexto;
    return a;
}

// The width the layout gives a text field (a file name of an attachment, a key part).
int larguraDoCampo(const DataPacket& saida, const char* campo)
{
    // Asks the packet for the width instead of repeating a number, so it follows whichever layout
    // the writer was given. Attachment names and the key parts compared in the reconciliation are
    // limited by it.
    return CampoDoLeiaute(saida.fields(), QString::fromLatin1(campo)).effectiveWidth();
}

// ---- AGENCIA -----------------------------------------------------------------

TEscritorTabela EscritorAgencia(const TContextoRodada& rodada)
{
    // The kind of load is settled now and captured as a plain flag. The hooks receive the run
    // again as an argument, so they hold no reference to `rodada`.
    TEscritorTabela e;
    e.tag = QStringLiteral("AGENCIA");
    e.campos = LayoutAgencia();
    const bool noMes = rodada.tipoCarga == TiposCarga::CargaMensal || rodada.tipoCarga == TiposCarga::ContratoConvenio;
    // The window is built before the statement because building it also appends its values to p.
    // It holds the statement's parameters, so their order in p is the order in the text.
    definirConsulta(e, [noMes](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        QString janela;
        if (noMes) {
            janela = condicaoMes(rod, QStringLiteral("A.DT_INSERIR"), p);
        } else {
            // The branches that existed on 1 January.
            p << primeiroDeJaneiro(rod);
            // A branch without a registration date counts as existing on that day. The cast drops
            // the time, so a branch registered during 1 January itself is still taken.
            janela = QStringLiteral("(A.DT_INSERIR IS NULL OR CAST(A.DT_INSERIR AS DATE) <= ?)");
        }
        // The join gives a branch once for each account that uses it; DISTINCT brings five
        // accounts of one entity at the same branch back to one row. EMPRESA is among the columns,
        // so a branch used by two entities comes twice. A null bank passes the '000' test through
        // COALESCE and so reaches the check in mapear, where it is reported.
        return QStringLiteral("SELECT DISTINCT B.EMPRESA, A.BANCO, A.AGENCIA, A.AGENCIA_XML, "
                              "SUBSTRING(A.NOMEAGENCIA FROM 1 FOR 50) AS NOMEAGENCIA "
                              "FROM AGENCIA A INNER JOIN DESCON B ON B.AGENCIA = A.AGENCIA")
               + rod.FiltraDB(QStringLiteral("B")) + QStringLiteral(" WHERE COALESCE(A.BANCO, '') <> '000' AND ") + janela
               + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 1, 2, 3, 4");
    });
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        carregarBancos(m, QStringLiteral("AGENCIA"));
    };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString banco = texto(m, "BANCO");
        const QString agencia = texto(m, "AGENCIA");
        const int linha = m.Geral().RecNo();
        // Blank and unknown bank exclude each other, as in verificarBancoAgencia. The checks are
        // written out here because a branch row has no account to name in the messages.
        if (EmBranco(banco))
            RegistrarAchado(m, Achados(), QStringLiteral("AGENCIA.0001"),
                            QStringLiteral("Código do Banco não pode ser vazio"), linha);
        else if (bancoInexistente(m, banco))
            RegistrarAchado(
                m, Achados(), QStringLiteral("AGENCIA.0002"),
                QStringLiteral("Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:") + agencia, linha);
        if (EmBranco(agencia))
            RegistrarAchado(m, Achados(), QStringLiteral("AGENCIA.0003"),
                            QStringLiteral("Código da Agência não pode ser vazio"), linha);
        // The row is added after the checks but does not depend on them, so a branch with findings
        // is still in the file.
        const int r = saida.appendRow();
        Definir(saida, r, "BCO_Codigo", banco);
        // Passes an empty account because the branch half of the result is the one needed. Going
        // through the same function as the account files keeps AGN_Codigo equal in both, padded or
        // not.
        Definir(
            saida, r, "AGN_Codigo",
            AgenciaContaBancaria(agencia, texto(m, "AGENCIA_XML"), QString(), SimNao(rod.zeroAEsquerdaNaContaBancaria)).agencia);
        Definir(saida, r, "AGN_Nome", texto(m, "NOMEAGENCIA"));
    };
    return e;
}

// ---- CONTA_BANCARIA ----------------------------------------------------------

TEscritorTabela EscritorContaBancaria(const TContextoRodada& rodada, const TParametrosBancos& par)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA");
    // An empty layout in the parameters means the standard one. The mapping writes the fields by
    // name, so a layout may put them in another order.
    e.campos = par.layoutContaBancaria.isEmpty() ? LayoutContaBancaria() : par.layoutContaBancaria;
    // The initial load sends the accounts open on 1 January unless the parameter asks for the
    // month's openings in every load; with it set, this is false for the initial load too and the
    // month window below applies.
    const bool inicial = rodada.tipoCarga == TiposCarga::CargaInicial && !par.contasAbertasNoMesEmTodaCarga;
    const bool semAbertura2009 = par.contasAbertasNoMesEmTodaCarga;
    definirConsulta(
        e, [inicial, semAbertura2009](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            QString janela;
            if (inicial) {
                // The accounts open on 1 January, as the branch file of this load.
                const QDate dia = primeiroDeJaneiro(rod);
                // The same day twice, once for each mark: opened up to it and not closed before
                // it. For 2024, an account closed on 2024-01-01 is sent and one closed on
                // 2023-12-31 is not. A null opening or closing date also passes.
                p << dia << dia;
                janela = QStringLiteral("(A.DTLAN IS NULL OR CAST(A.DTLAN AS DATE) <= ?) "
                                        "AND (A.DATA_ENCERRA IS NULL OR A.DATA_ENCERRA >= ?)");
            } else {
                // condicaoMes adds its values to p while it builds the text, and the condition
                // appended below uses a literal date, so it needs no value.
                janela = condicaoMes(rod, QStringLiteral("A.DTLAN"), p);
                // The accounts carried into the product on 01/01/2009 were never opened then.
                if (semAbertura2009)
                    janela += QStringLiteral(" AND CAST(A.DTLAN AS DATE) <> DATE '2009-01-01'");
            }
            // The inner join to TABEMPRESA brings the entity's CGC, which leaves out an account
            // whose entity has no row there. CB_CONTAUG is a constant 'S' in the select. The cast
            // takes the time off the opening date.
            return populacaoContas(rod,
                                   QStringLiteral(", E.CGC, 'S' AS CB_CONTAUG, A.BALCO_TCE AS ECTCE_CODIGO, "
                                                  "CAST(A.DTLAN AS DATE) AS DATA_ABERTURA"),
                                   QStringLiteral(" INNER JOIN TABEMPRESA E ON E.EMPRESA = A.EMPRESA")
                                       + rod.FiltraDB(QStringLiteral("E")),
                                   janela)
                   + QStringLiteral(" ORDER BY A.CONTA");
        });
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        carregarBancos(m, QStringLiteral("CONTA_BANCARIA"));
    };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        // Kept in the file context in its formatted form and written from there below, so the
        // value tested for blank is the one that is sent.
        arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CGC"));
        if (EmBranco(arq.cpfCnpj))
            RegistrarAchado(m, Achados(), QStringLiteral("CONTA_BANCARIA.00001"),
                            QStringLiteral("CNPJ da Entidade não pode ser vazio (Conta: ") + c.contac + QStringLiteral(")"),
                            m.Geral().RecNo());
        // The last argument adds the account to the hint of the unknown-bank finding, whose
        // message does not name it. The opening-account file is the one whose declaration has a
        // place for it.
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA.00002"), QStringLiteral("CONTA_BANCARIA.00003"),
                              QStringLiteral("CONTA_BANCARIA.00004"),
                              QStringLiteral(" (Conta: ") + c.contac + QStringLiteral(")"));
        const int r = saida.appendRow();
        escreverConta(rod, arq, saida, r, c);
        Definir(saida, r, "CB_ContaUG", texto(m, "CB_CONTAUG"));
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
        Definir(saida, r, "CCBCO_DataAbertura", D(texto(m, "DATA_ABERTURA")));
        Definir(saida, r, "ECTCE_Codigo", texto(m, "ECTCE_CODIGO"));
        // The standard layout has no CCBCO_NaturezaRecurso, while LayoutContaBancariaComNatureza
        // has it. The value is passed as a function so that it need not be worked out when there
        // is no field to receive it.
        DefinirSeHouver(saida, r, "CCBCO_NaturezaRecurso",
                        [&m, &rod, &arq] { return NaturezaRecursoConta(texto(m, "ECTCE_CODIGO")); });
    };
    return e;
}

// ---- CONTA_BANCARIA_INATIVA --------------------------------------------------

// The accounts closed in the run's month (the closed-account file and its documents).
QString contasEncerradasNoMes(const TContextoRodada& rod, QVariantList& p, const QString& colunas)
{
    // Shared by the closed-account file and its documents so that both list the same accounts in
    // the same order. Its values are appended to p by condicaoMes, and `colunas` must bring no '?'
    // of its own.
    return populacaoContas(rod, colunas, QString(), condicaoMes(rod, QStringLiteral("A.DATA_ENCERRA"), p))
           + QStringLiteral(" ORDER BY A.CONTA");
}

// Gives one row for each account closed in the month, whatever the kind of load.
TEscritorTabela EscritorContaBancariaInativa(const TContextoRodada& rodada)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA_INATIVA");
    e.campos = LayoutContaBancariaInativa();
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return contasEncerradasNoMes(rod, p, QStringLiteral(", A.DATA_ENCERRA"));
    });
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        carregarBancos(m, QStringLiteral("CONTA_BANCARIA_INATIVA"));
    };
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA_INATIVA.00001"),
                              QStringLiteral("CONTA_BANCARIA_INATIVA.00002"), QStringLiteral("CONTA_BANCARIA_INATIVA.00003"));
        const int r = saida.appendRow();
        escreverConta(rod, arq, saida, r, c);
        Definir(saida, r, "CCBCOI_DataInativacao", D(texto(m, "DATA_ENCERRA")));
        // The reason and MENC_Codigo are the same for every row; nothing about the closing except
        // its date is read from the account.
        Definir(saida, r, "CCBCOI_MotivoInativacao", QStringLiteral("CONTA DESATIVADA"));
        Definir(saida, r, "MENC_Codigo", 1);
    };
    return e;
}

// ---- CONTA_BANCARIA_REATIVADA ------------------------------------------------

TEscritorTabela EscritorContaBancariaReativada(const TContextoRodada& rodada)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA_REATIVADA");
    e.campos = LayoutContaBancariaReativada();
    // Joining the documents means an account reactivated twice in the month gives two rows. The
    // key ends the ordering, so two documents with the same date come out in the same order on
    // every run. One argument alone touches p, so the order in which the arguments are evaluated
    // does not matter.
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        // One row per reactivation document of the month, each with its own key.
        return populacaoContas(
                   rod,
                   QStringLiteral(", D.PK_ZOVEV_DESCON_DOC, D.DT_INATIVACAO, D.DT_REATIVACAO, "
                                  "D.NOME_ARQDIGITAL_TCE, D.ID_FX_ARQUIVO"),
                   QStringLiteral(" INNER JOIN ZOVEV_DESCON_DOC D ON D.CONTA = A.CONTA") + rod.FiltraDB(QStringLiteral("D")),
                   QStringLiteral("D.TIPODOC = 134 AND ") + condicaoMes(rod, QStringLiteral("D.DT_REATIVACAO"), p))
               + QStringLiteral(" ORDER BY A.CONTA, D.DT_REATIVACAO, D.PK_ZOVEV_DESCON_DOC");
    });
    e.aoAbrir = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        carregarBancos(m, QStringLiteral("CONTA_BANCARIA_REATIVADA"));
    };
    limparAvisoServidor(e);
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA_REATIVADA.00001"),
                              QStringLiteral("CONTA_BANCARIA_REATIVADA.00002"),
                              QStringLiteral("CONTA_BANCARIA_REATIVADA.00003"));
        // The same name goes into the row and into the export, so the file beside the XML is the
        // one the row refers to.
        const QString nome = texto(m, "NOME_ARQDIGITAL_TCE");
        const int r = saida.appendRow();
        escreverConta(rod, arq, saida, r, c);
        Definir(saida, r, "CCBCOI_DataInativacao", D(texto(m, "DT_INATIVACAO")));
        Definir(saida, r, "CCBCOR_DataReativacao", D(texto(m, "DT_REATIVACAO")));
        Definir(saida, r, "CCBCOR_NomeArqPDF", nome);
        const TDocumentoConta d{m.Geral().Valor(QStringLiteral("PK_ZOVEV_DESCON_DOC")), nome,
                                m.Geral().Valor(QStringLiteral("ID_FX_ARQUIVO"))};
        // The name limit comes from the field CCBCOR_NomeArqPDF. Messages about the document carry
        // the internal account code, not the number that is sent.
        ExportarAnexo(m, anexoDocumento(d, nome, larguraDoCampo(saida, "CCBCOR_NomeArqPDF"),
                                        QStringLiteral("CONTA_BANCARIA_REATIVADA.00004"), c.conta));
    };
    return e;
}

// ---- CONTA_BANCARIA_INAT_DOCUMENTO -------------------------------------------

// The documents of the closed accounts, read once per file: for each account
// and type, the first row registered (lowest key).
using TDocumentosConta = QHash<QString, TDocumentoConta>;

// Account "1234" and type 131 give "1234|131". Readers and look-ups of both document maps go
// through here, so the form can change in this one place.
QString chaveDocumento(const QString& conta, int tipo)
{
    return conta + QLatin1Char('|') + QString::number(tipo);
}

// One query for the three types replaces a query per account and type. It is not narrowed to the
// accounts closed in the month; mapear looks up those it needs.
TDocumentosConta lerDocumentosInativacao(TServicosEscrita& m)
{
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT D.CONTA, D.TIPODOC, D.PK_ZOVEV_DESCON_DOC, D.NOME_ARQDIGITAL_TCE, D.ID_FX_ARQUIVO "
                       "FROM ZOVEV_DESCON_DOC D WHERE D.TIPODOC IN (131, 132, 133)")
        + m.Rodada().FiltraDB(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.PK_ZOVEV_DESCON_DOC"));
    TDocumentosConta documentos;
    for (const QVariantList& l : r.linhas) {
        const QString chave = chaveDocumento(TextoDoValor(l.value(0)), l.value(1).toInt());
        // Rows arrive by ascending key, so keeping the first keeps the lowest. Without this test
        // insert would replace the value and the last document registered would win.
        if (!documentos.contains(chave))
            documentos.insert(chave, {l.value(2), TextoDoValor(l.value(3)), l.value(4)});
    }
    return documentos;
}

TEscritorTabela EscritorContaBancariaInatDocumento(const TContextoRodada& rodada, const TParametrosBancos& par)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO");
    e.campos = LayoutContaBancariaInatDocumento();
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return contasEncerradasNoMes(rod, p, QString());
    });
    // With this option the file carries standard names alone: no document is read or exported, and
    // the closing notice is not set up.
    const bool soNomePadrao = par.inatDocumentoSoNomePadrao;
    // The opening hook fills the map and the row hook reads it. The shared pointer makes both see
    // the same map, also when the hooks are copied, and keeps it alive with them.
    auto documentos = std::make_shared<TDocumentosConta>();
    e.aoAbrir = [documentos, soNomePadrao](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        carregarBancos(m, QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"));
        if (!soNomePadrao)
            *documentos = lerDocumentosInativacao(m);
    };
    limparAvisoServidor(e);
    e.mapear = [documentos, soNomePadrao](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m,
                                          DataPacket& saida) {
        const TContaLinha c = contaDaLinha(m);
        verificarBancoAgencia(m, c, QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00001"),
                              QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00002"),
                              QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.00003"));
        // For year 2024, month 03 and account "12-345678" the digits are "12345678", the first
        // five "12345", and the name "CCBCOID_202403_12345.PDF". That is 24 characters, the full
        // width of CCBCOID_NomeArqPDF. A short code such as "87" is padded to "00087".
        const QString padrao = QStringLiteral("CCBCOID_") + rod.anoTexto + rod.mesTexto + QStringLiteral("_")
                               + ZerosAEsquerda(SomenteNumeros(c.conta).left(5), 5) + QStringLiteral(".PDF");
        static const int tipos[] = {131, 132, 133};
        // An account gives three rows, one for each type, whether or not a document is registered
        // for it.
        for (int i = 0; i < 3; ++i) {
            const int r = saida.appendRow();
            escreverConta(rod, arq, saida, r, c);
            Definir(saida, r, "TDD_Codigo", tipos[i]);
            arq.arqPdf = padrao;
            // A blank account code has nothing to look up, so its rows keep the standard name and
            // no export is tried.
            if (!soNomePadrao && !c.conta.isEmpty()) {
                // value() returns a default document when the key is absent: an empty name, so the
                // standard one stays, and a null key, which makes the guard of the attachment
                // false.
                const TDocumentoConta d = documentos->value(chaveDocumento(c.conta, tipos[i]));
                if (!d.nome.isEmpty())
                    arq.arqPdf = d.nome;
                // The finding code follows the position in `tipos`: 131 uses .00004, 132 uses
                // .00005 and 133 uses .00006. A new type would need its own code in the findings
                // table, or achadoDe would throw.
                ExportarAnexo(m, anexoDocumento(d, arq.arqPdf, larguraDoCampo(saida, "CCBCOID_NomeArqPDF"),
                                                QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO.0000%1").arg(4 + i), c.conta));
            }
            Definir(saida, r, "CCBCOID_NomeArqPDF", arq.arqPdf);
        }
    };
    // The notice concerns the exports made in mapear, so it is set under the same option that
    // allows them.
    if (!soNomePadrao)
        e.aoTerminar = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
            InformarServidorArquivos(m, QStringLiteral("INAT_DOCUMENTO.00007"), QStringLiteral("INAT_DOCUMENTO"));
        };
    return e;
}

// ---- CONCILIACAO_BANCARIA ----------------------------------------------------

// An amount in cents, from its decimal text (the balance rows are summed exactly).
qint64 centavos(const QString& valor)
{
    // "1234.5" becomes "1234.50", then "123450". A blank counts as zero. This relies on the
    // formatted text having a point and exactly two places: with another separator toLongLong
    // would fail and give 0.
    const QString t = FormatarDecimalTexto(valor.trimmed().isEmpty() ? QStringLiteral("0") : valor, 2);
    return QString(t).remove(QLatin1Char('.')).toLongLong();
}

QString textoCentavos(qint64 c)
{
    // The sign is set apart because integer division loses it for amounts under one unit: -5 / 100
    // is 0. So -5 gives "-", "0" and "05", that is "-0.05".
    const QString sinal = c < 0 ? QStringLiteral("-") : QString();
    const qint64 a = c < 0 ? -c : c;
    return sinal + QString::number(a / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// The statement (900) and reconciliation (901) documents of the partition's
// accounts, read once per December file: for each account and type, the first
// row registered, and whether it holds a PDF.
struct TDocumentoConciliacao
{
    // The two flags serve different tests in documentoDezembro: temBlob for a PDF that can be
    // taken from the database, temPdf for one held in either place.
    TDocumentoConta documento;
    bool temPdf = false;  // the BLOB or a file-service identifier
    bool temBlob = false; // the PDF stored in the database
};

QHash<QString, TDocumentoConciliacao> lerDocumentosConciliacao(TServicosEscrita& m)
{
    // The BLOB itself is not fetched, just whether it is there, which keeps the reading light when
    // the documents are many.
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT D.CONTA, D.TIPODOC, D.PK_ZOVEV_DESCON_DOC, D.NOME_ARQDIGITAL_TCE, D.ID_FX_ARQUIVO, "
                       "CASE WHEN D.ARQDIGITAL IS NULL THEN 0 ELSE 1 END AS TEM_BLOB "
                       "FROM ZOVEV_DESCON_DOC D WHERE D.TIPODOC IN (900, 901)")
        + m.Rodada().FiltraDB(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.PK_ZOVEV_DESCON_DOC"));
    QHash<QString, TDocumentoConciliacao> documentos;
    for (const QVariantList& l : r.linhas) {
        const QString chave = chaveDocumento(TextoDoValor(l.value(0)), l.value(1).toInt());
        // The rows come by ascending key, so the first one for an account and type is the lowest,
        // and later ones are passed over even if that first one has no PDF.
        if (documentos.contains(chave))
            continue;
        TDocumentoConciliacao d;
        // Trimmed so that a name made of blanks counts as no name when documentoDezembro tests it.
        d.documento = {l.value(2), TextoDoValor(l.value(3)).trimmed(), l.value(4)};
        d.temBlob = l.value(5).toInt() == 1;
        d.temPdf = d.temBlob || !l.value(4).isNull();
        documentos.insert(chave, d);
    }
    return documentos;
}

// Shared by the three hooks of the reconciliation writer. The parameters and comDocumentos are set
// when the writer is built; exercicio and the documents are filled on opening, before the first
// row.
struct TEstadoConciliacao
{
    TParametrosBancos parametros;
    QString exercicio; // CADCLI.MEXER
    // The layout names December's statement and reconciliation documents.
    bool comDocumentos = true;
    QHash<QString, TDocumentoConciliacao> documentos;
};

// The occurrence type of a kind of line.
const char* const TipoOcorrencia = "CASE A.GRUPO WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '4' WHEN 3 THEN '5' "
                                   "WHEN 4 THEN '3' WHEN 5 THEN '6' END";

// The general query: the pending items (two parts), the movement of the balance
// lines and the balances themselves, for the reference date d and window start s.
QString consultaConciliacao(const TContextoRodada& rod, QVariantList& p, bool inicial, const TParametrosBancos& par)
{
    const QDate janeiro = primeiroDeJaneiro(rod);
    // Going to the first of the next month and back one day gives the right end for months of
    // different lengths: for February 2024, 1 March less a day is 2024-02-29. In the initial load
    // both d and s are 1 January.
    const QDate d = inicial ? janeiro : QDate(janeiro.year(), rod.mesTexto.toInt(), 1).addMonths(1).addDays(-1);
    const QDate s = inicial ? janeiro : QDate(janeiro.year(), rod.mesTexto.toInt(), 1);
    // The opening parenthesis is left unclosed on purpose: the monthly load adds one more
    // alternative to the OR before closing it, the initial load closes it at once.
    const QString movimento = QStringLiteral("(COALESCE(A.DEBIT, 0) <> 0 OR COALESCE(A.CREDI, 0) <> 0");
    // `extra` narrows the part's lines, `tipo` replaces the occurrence type of the group.
    auto parte = [&](const QString& grupos, const QString& data, const QString& comDocumento, const QString& valor,
                     bool todas, const QString& extra = QString(), const QString& tipo = QString()) -> QString {
        // The values in the order of their marks: the line date's, CONCILIA's, the window's.
        if (data.contains(QLatin1Char('?')))
            p << (inicial ? janeiro : QDate(janeiro.year() - 1, 1, 31));
        // For March 2024, the balance part appends 2023-01-31, 2024-03-31, 2024-03-01 and
        // 2024-03-31. The monthly parts with a movement test have no date mark and append
        // 2024-03-31, 2024-03-01, 2024-03-31, then 2024-03-01 and 2024-03-31 again for the opening
        // window. The parts are built in the order they are joined, so p follows the whole
        // statement.
        p << d;
        // The parts meet in a UNION ALL, so they must keep the same columns in the same order, and
        // the initial load also orders by their positions. `comDocumento` is used as a switch:
        // when empty the document columns are blank, otherwise they hold type '1' and the cheque
        // number, or '0' when that is null.
        QString sql = QStringLiteral("SELECT B.EMPRESA, ") + data + QStringLiteral(" AS CNBCO_DATA, ")
                      + (tipo.isEmpty() ? QString::fromLatin1(TipoOcorrencia) : tipo)
                      + QStringLiteral(" AS CNBCO_TIPOOCORRENCIA, ")
                      + (comDocumento.isEmpty()
                             ? QStringLiteral("CAST('' AS VARCHAR(1)) AS CNBCO_TIPODOCUMENTO, "
                                              "CAST('' AS VARCHAR(20)) AS CNBCO_NUMERODOCUMENTO, ")
                             : QStringLiteral("CAST('1' AS VARCHAR(1)) AS CNBCO_TIPODOCUMENTO, "
                                              "CAST(COALESCE(A.CHEQN, '0') AS VARCHAR(20)) AS CNBCO_NUMERODOCUMENTO, "))
                      + QStringLiteral("CAST(") + valor
                      + QStringLiteral(" AS NUMERIC(18, 2)) AS CNBCO_VALOR, B.BANCO AS BCO_CODIGO, B.AGENCIA AS AGN_CODIGO, "
                                       "G.AGENCIA_XML, B.CONTAC AS CCBCO_NUMERO, ")
                      + textoTipoConta(QStringLiteral("B"))
                      + QStringLiteral(" AS CCBCO_TIPO, A.NOME AS CNBCO_DESCRICAO, B.CONTA "
                                       "FROM CONCILIA(?) A INNER JOIN DESCON B ON B.CONTA = A.CONTA")
                      + rod.FiltraDB(QStringLiteral("B")) + JuncaoAgenciaDaConta(QStringLiteral("G"), QStringLiteral("B"))
                      + QStringLiteral(" WHERE COALESCE(B.BALCO, '') NOT STARTING WITH '3111' "
                                       "AND (B.DATA_ENCERRA IS NULL OR B.DATA_ENCERRA >= ?) "
                                       "AND CAST(B.DTLAN AS DATE) <= ? AND A.GRUPO IN (")
                      + grupos + QStringLiteral(")") + extra;
        p << s << d;
        // Without `todas` a line needs a debit or credit other than zero. The balances are asked
        // with `todas`, so an account with no movement still has its balance row.
        if (!todas) {
            if (inicial) {
                sql += QStringLiteral(" AND ") + movimento + QStringLiteral(")");
            } else {
                // In a monthly load the lines of an account opened within the window are taken
                // even with no movement, which is why its date test sits inside the OR.
                sql += QStringLiteral(" AND ") + movimento + QStringLiteral(" OR CAST(B.DTLAN AS DATE) BETWEEN ? AND ?)");
                p << s << d;
            }
        }
        return sql + rod.FiltraDB(QStringLiteral("A"));
    };
    const QString dataLinha = QStringLiteral("CAST(A.DTLAN AS DATE)");
    QStringList partes;
    // Groups 1 and 4 become occurrence types 2 and 3, valued as credit less debit; groups 2 and 3
    // below become types 4 and 5, valued the other way round. A group 1 line with credit 100 and
    // debit 0 is sent as 100.
    partes << parte(QStringLiteral("1, 4"), dataLinha, QStringLiteral("S"),
                    QStringLiteral("COALESCE(A.CREDI, 0) - COALESCE(A.DEBIT, 0)"), false);
    const QString debitoMenosCredito = QStringLiteral("COALESCE(A.DEBIT, 0) - COALESCE(A.CREDI, 0)");
    // With the option on, a group 2 line with debit 30 and credit 50, worth -20 as type 4, is sent
    // as type 2 worth 20. The initial load ignores the option.
    if (!inicial && par.conciliacaoCreditoNegativoComoOcorrencia2) {
        // A pending debit whose credit is larger goes as the pending credit it is.
        const QString negativo = QStringLiteral("A.GRUPO = 2 AND ") + debitoMenosCredito + QStringLiteral(" < 0");
        // The exact complement of the next part, so a line falls in one of the two and is not sent
        // twice. The amounts are coalesced, so the comparison is not null and NOT cannot lose a
        // line.
        partes << parte(QStringLiteral("2, 3"), dataLinha, QStringLiteral("S"), debitoMenosCredito, false,
                        QStringLiteral(" AND NOT (") + negativo + QStringLiteral(")"));
        partes << parte(QStringLiteral("2"), dataLinha, QStringLiteral("S"),
                        QStringLiteral("(") + debitoMenosCredito + QStringLiteral(") * -1"), false,
                        QStringLiteral(" AND ") + negativo, QStringLiteral("'2'"));
    } else {
        partes << parte(QStringLiteral("2, 3"), dataLinha, QStringLiteral("S"), debitoMenosCredito, false);
    }
    // This part gives the movement and the next one the opening amount in SALDO, both as types 1
    // and 6. mapear adds them into one row per account and type: a SALDO of 1000.00 and a movement
    // of 250.00 give 1250.00.
    partes << parte(QStringLiteral("0, 5"), dataLinha, QString(),
                    QStringLiteral("COALESCE(A.DEBIT, 0) - COALESCE(A.CREDI, 0)"), false);
    // A line from another year gets 31 January of the previous year. That date does not reach the
    // file, since mapear writes the period's own date for balances; here it serves grouping and
    // order.
    partes << parte(QStringLiteral("0, 5"),
                    QStringLiteral("CASE WHEN EXTRACT(YEAR FROM A.DTLAN) = ") + exercicio(rod)
                        + QStringLiteral(" THEN CAST(A.DTLAN AS DATE) ELSE CAST(? AS DATE) END"),
                    QString(), QStringLiteral("COALESCE(A.SALDO, 0)"), true);
    // UNION ALL keeps equal lines apart. A plain UNION would merge two pending items that agree in
    // every column, and one amount would be lost.
    const QString uniao = partes.join(QStringLiteral(" UNION ALL "));
    // Ties of the court's order (branch or account, type, date) keep the rows'
    // order from one run to the next: account, document, description.
    if (inicial)
        return uniao + QStringLiteral(" ORDER BY 9, 3, 2, 10, 13, 5, 12, 6");
    // Adds up the lines that agree in everything but the amount. CNBCO_VALOR is last here, so the
    // positions differ from those of the inner select: 9 is the account number in this list but
    // AGENCIA_XML in the ordering of the initial load.
    return QStringLiteral("SELECT EMPRESA, CNBCO_DATA, CNBCO_TIPOOCORRENCIA, CNBCO_TIPODOCUMENTO, CNBCO_NUMERODOCUMENTO, "
                          "BCO_CODIGO, AGN_CODIGO, AGENCIA_XML, CCBCO_NUMERO, CCBCO_TIPO, CNBCO_DESCRICAO, CONTA, "
                          "SUM(CNBCO_VALOR) AS CNBCO_VALOR FROM (")
           + uniao
           + QStringLiteral(") GROUP BY EMPRESA, CNBCO_DATA, CNBCO_TIPOOCORRENCIA, CNBCO_TIPODOCUMENTO, "
                            "CNBCO_NUMERODOCUMENTO, BCO_CODIGO, AGN_CODIGO, AGENCIA_XML, CCBCO_NUMERO, CCBCO_TIPO, "
                            "CNBCO_DESCRICAO, CONTA ORDER BY 9, 3, 2, 12, 5, 11");
}

// The December document of a balance row: its court name in the row and its PDF
// beside the file.
void documentoDezembro(TServicosEscrita& m, const TEstadoConciliacao& estado, DataPacket& saida, int r, bool extrato,
                       const QString& conta, const QString& contac)
{
    // An account with no document of this type leaves the name field unset and raises no finding.
    const auto it = estado.documentos.constFind(chaveDocumento(conta, extrato ? 900 : 901));
    if (it == estado.documentos.constEnd())
        return;
    const TDocumentoConciliacao& d = *it;
    // Without this option the name goes into the row even if no PDF is held. With it, a document
    // that cannot be exported in this run leaves the field unset.
    if (estado.parametros.nomeConciliacaoSoComPdf) {
        // The name goes with a PDF that is there to go beside the file: the one
        // stored, or the file service's when the run uses it.
        const bool servico = m.Rodada().servidorArquivos && !d.documento.idArquivo.isNull();
        if (!d.temBlob && !servico)
            return;
    }
    // The field chosen here sets both where the name is written and how long the exported name may
    // be.
    const char* campo = extrato ? "CNBCO_NomeArqPDFExtrato" : "CNBCO_NomeArqPDFConciliacao";
    Definir(saida, r, campo, d.documento.nome);
    if (d.documento.nome.isEmpty()) {
        // A PDF with no court name has no file to go to: it is reported, not saved.
        if (d.temPdf)
            RegistrarAchado(m, Achados(), QStringLiteral("CONCILIACAO_BANCARIA.0005"),
                            QStringLiteral("O documento ")
                                + (extrato ? QStringLiteral("do extrato") : QStringLiteral("da conciliação"))
                                + QStringLiteral(" da conta n.º ") + contac
                                + QStringLiteral(" não tem o nome do arquivo PDF do Tribunal: o PDF não foi exportado."),
                            m.Geral().RecNo());
        // Returns before the export because an empty name gives the file nowhere to go. The
        // finding above is raised only when there is a PDF that would be left behind.
        return;
    }
    ExportarAnexo(m, anexoDocumento(d.documento, d.documento.nome, larguraDoCampo(saida, campo),
                                    extrato ? QStringLiteral("CONCILIACAO_BANCARIA.00009")
                                            : QStringLiteral("CONCILIACAO_BANCARIA.00010"),
                                    contac));
}

// An account code as the engine compares it: trailing blanks do not count.
QString chaveConta(const QVariant& conta)
{
    // "1234  " becomes "1234", while a leading blank is kept. Needed because the hash compares
    // text exactly, whereas the two sides may come from columns that pad their codes differently.
    QString c = TextoDoValor(conta);
    qsizetype n = c.size();
    while (n > 0 && c.at(n - 1) == QLatin1Char(' '))
        --n;
    c.truncate(n);
    return c;
}

// The ledger's balance of each bank account of the entity (court accounts of tag
// 55) against the balance the reconciliation reached; one warning per account
// whose two balances differ.
//
// Only an account with a reconciled balance is compared, and the ledger's side
// sums every line of the year up to the month's end: with no reconciled balance
// of the entity's accounts the journal is not read at all. The reconciliation runs
// once, its balances summed by account and matched to the journal's accounts as the
// engine matches the codes: the procedure reconciles every account of the date at
// each call, and asked beside each of the journal's accounts for that one's balance
// it ran once for every one of them. The tag-55 accounts of
// the chart are few: read first, they narrow the journal's lines by their codes
// instead of a look-up in the chart for each line of the year; more codes than a
// short list keep the look-up. A code the chart holds more than once is one code:
// its lines count once (a join to the chart's rows doubled the ledger's balance).
void verificarSaldos(TServicosEscrita& m)
{
    // The last day of the run's month. Both sides of the comparison stop at this date.
    const QDate d = QDate(primeiroDeJaneiro(m.Rodada()).year(), m.Rodada().mesTexto.toInt(), 1).addMonths(1).addDays(-1);
    bool ok = false;
    const int entidade = m.Rodada().entidadeTexto.trimmed().toInt(&ok);
    // An entity that is not a number, or is 0, names no single entity whose balances could be
    // compared, so the check ends without a finding.
    if (!ok || entidade == 0)
        return;
    // The date belongs to the mark inside CONCILIA and the entity to the WHERE, in that order.
    // Group 5 is the one that the general query sends as occurrence type 6.
    const TResultadoConsulta conciliados = m.Base().Consultar(
        QStringLiteral("SELECT C.CONTA, SUM(C.SALDOCONTABIL) FROM CONCILIA(?) C INNER JOIN DESCON X ON X.CONTA = C.CONTA")
            + m.Rodada().FiltraDB(QStringLiteral("X")) + QStringLiteral(" WHERE C.GRUPO = 5 AND X.EMPRESA = ?")
            + m.Rodada().FiltraDB(QStringLiteral("C")) + QStringLiteral(" GROUP BY C.CONTA"),
        {d, entidade});
    QHash<QString, QVariant> conciliado;
    // Accounts without a code or without a sum stay out of the map and so are not compared further
    // down.
    for (const QVariantList& l : conciliados.linhas)
        if (!l.value(0).isNull() && !l.value(1).isNull())
            conciliado.insert(chaveConta(l.value(0)), l.value(1));
    if (conciliado.isEmpty())
        return;
    const TResultadoConsulta contas
        = m.Base().Consultar(QStringLiteral("SELECT P.BALCO, COUNT(*) FROM CONPLA_TCE P WHERE P.TAG = '55'")
                             + m.Rodada().FiltraDB(QStringLiteral("P")) + QStringLiteral(" GROUP BY P.BALCO"));
    if (contas.linhas.isEmpty())
        return;
    constexpr int MaximoCodigosNaLista = 16;
    // With 16 codes or fewer the statement carries them as parameters; from 17 on it looks them up
    // in the chart with a subselect.
    const bool lista = contas.linhas.size() <= MaximoCodigosNaLista;
    QVariantList parametros;
    QString linhas;
    if (lista) {
        // Each code as long as the chart's longest: the journal's column may be narrower.
        qsizetype largura = 1;
        // Codes of 9 and 11 characters are both cast to VARCHAR(11). Starting from 1 keeps the
        // type valid even if the codes are empty.
        for (const QVariantList& l : contas.linhas)
            largura = qMax(largura, TextoDoValor(l.value(0)).size());
        QStringList marcas;
        for (const QVariantList& l : contas.linhas) {
            marcas << QStringLiteral("CAST(? AS VARCHAR(%1))").arg(largura);
            parametros << l.value(0);
        }
        linhas = QStringLiteral(" FROM CONDIA_TCE L WHERE L.BALCO IN (") + marcas.join(QStringLiteral(", "))
                 + QStringLiteral(")");
    } else {
        // The filter of the chart goes inside the parentheses, where the alias P is known; the
        // filter of the journal is added later, outside them.
        linhas = QStringLiteral(" FROM CONDIA_TCE L WHERE L.BALCO IN (SELECT P.BALCO FROM CONPLA_TCE P WHERE P.TAG = '55'")
                 + m.Rodada().FiltraDB(QStringLiteral("P")) + QStringLiteral(")");
    }
    // Appended after the codes because the entity and date marks come after the IN list in the
    // text. In the subselect form these two are the only values.
    parametros << entidade << d;
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT L.CONTA, SUM(COALESCE(L.DEBIT, 0)) - SUM(COALESCE(L.CREDI, 0)) AS SALDO_CONTABIL") + linhas
            + QStringLiteral(" AND L.UG = ? AND L.DATAE <= ?") + m.Rodada().FiltraDB(QStringLiteral("L"))
            + QStringLiteral(" GROUP BY L.CONTA ORDER BY L.CONTA"),
        parametros);
    for (const QVariantList& l : r.linhas) {
        if (l.value(0).isNull() || l.value(1).isNull())
            continue;
        const auto it = conciliado.constFind(chaveConta(l.value(0)));
        // An account in the journal with no reconciled balance has nothing to be measured against
        // and is passed over in silence.
        if (it == conciliado.constEnd())
            continue;
        const QString contabil = TextoDoValor(l.value(1));
        const QString saldoConciliado = TextoDoValor(*it);
        // Compared in whole cents, so "10.5" and "10.50" are equal and a difference in how the
        // text is written gives no warning.
        if (centavos(contabil) == centavos(saldoConciliado))
            continue;
        // The two balances go in as the text for the "%1" hint of this finding. The row number is
        // 0 because the general query's rows are already done and none of them stands for this
        // account.
        RegistrarAchado(m, Achados(), QStringLiteral("CONCILIACAO_BANCARIA.0003"),
                        QStringLiteral("Verifique Conta: '") + TextoDoValor(l.value(0)) + QStringLiteral("'"), 0,
                        QStringLiteral(" Com Saldo Contábil: '") + contabil + QStringLiteral("' Saldo Conciliado: '")
                            + saldoConciliado + QStringLiteral("'"));
    }
}

TEscritorTabela EscritorConciliacaoBancaria(const TContextoRodada& rodada, const TParametrosBancos& parametros)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("CONCILIACAO_BANCARIA");
    // A further line of an account's balance adds to the row already made.
    e.revisaLinhasGravadas = true;
    // An empty layout means the standard one, which names the December documents. This choice has
    // to come before the state is built, since comDocumentos is read from the fields.
    e.campos = parametros.layoutConciliacao.isEmpty() ? LayoutConciliacaoBancaria() : parametros.layoutConciliacao;
    const bool inicial = rodada.tipoCarga == TiposCarga::CargaInicial;
    definirConsulta(
        e, [inicial, parametros](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
            return consultaConciliacao(rod, p, inicial, parametros);
        });
    // Held jointly by the opening, row and closing hooks. The parameters are copied into it, so
    // nothing refers to the argument once this function returns.
    auto estado = std::make_shared<TEstadoConciliacao>();
    estado->parametros = parametros;
    // A layout without the documents' names reads and exports no document.
    estado->comDocumentos = TemCampo(e.campos, QStringLiteral("CNBCO_NomeArqPDFExtrato"));
    e.aoAbrir = [estado](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        // The exercise is an SQL expression, so the database works it out; RDB$DATABASE is
        // Firebird's one-row table for such a select. If no row comes back the year of the run is
        // used.
        const TResultadoConsulta r
            = m.Base().Consultar(QStringLiteral("SELECT ") + exercicio(rod) + QStringLiteral(" FROM RDB$DATABASE"));
        estado->exercicio = r.linhas.isEmpty() ? rod.anoTexto : TextoDoValor(r.linhas.first().value(0));
        // Emptied on each opening, so that a month other than December cannot find documents left
        // by an earlier one.
        estado->documentos.clear();
        if (rod.mesTexto == QLatin1String("12") && estado->comDocumentos)
            estado->documentos = lerDocumentosConciliacao(m);
    };
    limparAvisoServidor(e);
    e.mapear = [estado, inicial](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        arq.ccbcoTipo = TipoContaBancaria(texto(m, "CCBCO_TIPO"));
        const int n = m.Geral().RecNo();
        const QString k = RemoveEspacos(texto(m, "CNBCO_TIPOOCORRENCIA"));
        const QString contac = texto(m, "CCBCO_NUMERO");
        const QString dataLinha = texto(m, "CNBCO_DATA");
        // Types 1 and 6 are balances, the others pending items. This decides the document checks,
        // the date, whether lines are added together and whether a PDF is sought.
        const bool saldo = k == QLatin1String("1") || k == QLatin1String("6");
        // Balance rows come from the query with blank document fields by design, so checking them
        // would report every account.
        if (!saldo) {
            const QString inicio = QStringLiteral("Conciliação Bancária de data \"") + dataLinha
                                   + QStringLiteral("\" e Conta \"") + contac + QStringLiteral("\" não foi Informado");
            if (EmBranco(texto(m, "CNBCO_TIPODOCUMENTO")))
                RegistrarAchado(m, Achados(), QStringLiteral("CONCILIACAO_BANCARIA.0001"),
                                QStringLiteral("O Tipo do Documento referente a ") + inicio + QStringLiteral("."), n);
            if (EmBranco(texto(m, "CNBCO_NUMERODOCUMENTO")))
                RegistrarAchado(m, Achados(), QStringLiteral("CONCILIACAO_BANCARIA.0002"),
                                QStringLiteral("O Número do Documento referente a ") + inicio
                                    + QStringLiteral(" e é Necessário para Tipos de Ocorrências 2,3,4,5."),
                                n);
        }
        // The item date.
        QString data;
        // For a monthly load of March 2024 a balance is dated 31/03/2024; for the initial load of
        // 2024 it is 01/01/2024. The date of the query's row is not used.
        if (saldo) {
            if (inicial)
                data = QStringLiteral("01/01/") + rod.anoTexto;
            else
                data = UltimoDiaMesTexto(rod.mesTexto, rod.anoTexto) + QLatin1Char('/') + rod.mesTexto + QLatin1Char('/')
                       + rod.anoTexto;
        } else {
            const QDate linha = m.Geral().Valor(QStringLiteral("CNBCO_DATA")).toDate();
            // In a run for March 2024, an item of 2024-01-10 or of 2023-03-15 is dated 01/03/2024,
            // and one of 2024-03-10 keeps its date. The year test is what catches the same month
            // of an earlier year. A null date has year 0 in QDate and so also takes the first of
            // the month. The initial load keeps the item's own date.
            const bool outroMes = linha.year() < estado->exercicio.toInt() || linha.month() != rod.mesTexto.toInt();
            if (!inicial && outroMes)
                data = QStringLiteral("01/") + rod.mesTexto + QLatin1Char('/') + rod.anoTexto;
            else
                data = formatado(QStringLiteral("D"), dataLinha, 10);
        }
        const TAgenciaConta ac = AgenciaContaBancaria(texto(m, "AGN_CODIGO"), texto(m, "AGENCIA_XML"), contac,
                                                      SimNao(rod.zeroAEsquerdaNaContaBancaria));
        // As the row holds them, to find the row of an account's balance.
        const QString banco = texto(m, "BCO_CODIGO").left(larguraDoCampo(saida, "BCO_Codigo"));
        // Cut to the field widths because the search below compares with values already stored in
        // the packet; an uncut value would not match and the account would get a second balance
        // row.
        const QString tipo = arq.ccbcoTipo.left(larguraDoCampo(saida, "CCBCO_Tipo"));
        const QString valor = texto(m, "CNBCO_VALOR");
        if (saldo) {
            // One row per account and kind of balance: a further line adds to it.
            for (int i = 0; i < saida.rowCount(); ++i) {
                // The search runs through the rows made so far and compares the occurrence type
                // and the four parts of the account key in their output form.
                if (saida.value(i, "CNBCO_TipoOcorrencia").toString() == k && saida.value(i, "CCBCO_Tipo").toString() == tipo
                    && saida.value(i, "AGN_Codigo").toString() == ac.agencia
                    && saida.value(i, "CCBCO_Numero").toString() == ac.conta
                    && saida.value(i, "BCO_Codigo").toString() == banco) {
                    // Added as whole cents, so repeated additions gather no rounding error.
                    Definir(saida, i, "CNBCO_Valor",
                            textoCentavos(centavos(saida.value(i, "CNBCO_Valor").toString()) + centavos(valor)));
                    // Leaves without a new row, so the document of the balance is handled once,
                    // with its first line, and the number of this query row is missing from the
                    // sequence.
                    return;
                }
            }
        }
        // The row number followed by the month in four digits: row 12 in March gives "12" and
        // "0003", that is 120003. It is read as 64 bits so that the limit can be tested before it
        // is narrowed to int.
        const qint64 sequencial = QString(QString::number(n) + ZerosAEsquerda(rod.mesTexto, 4)).toLongLong();
        // The largest 32-bit value is 2147483647, so row 214748 still fits, with 2147480012 in
        // December, and row 214749 is refused. Stopping is needed because a narrowed number could
        // be negative or repeat another.
        if (sequencial > std::numeric_limits<qint32>::max())
            throw ErroGeracao(QStringLiteral("CONCILIACAO_BANCARIA.XML: a linha %1 não cabe no número sequencial do "
                                             "arquivo (CNBCO_Sequencial). Gere a conciliação por entidade.")
                                  .arg(n));
        const int r = saida.appendRow();
        Definir(saida, r, "CNBCO_Sequencial", int(sequencial));
        Definir(saida, r, "CNBCO_Data", data);
        Definir(saida, r, "CNBCO_TipoOcorrencia", k);
        Definir(saida, r, "BCO_Codigo", banco);
        Definir(saida, r, "AGN_Codigo", ac.agencia);
        Definir(saida, r, "CCBCO_Numero", ac.conta);
        Definir(saida, r, "CCBCO_Tipo", tipo);
        Definir(saida, r, "CNBCO_Descricao", texto(m, "CNBCO_DESCRICAO"));
        Definir(saida, r, "CNBCO_TipoDocumento", texto(m, "CNBCO_TIPODOCUMENTO"));
        Definir(saida, r, "CNBCO_NumeroDocumento", texto(m, "CNBCO_NUMERODOCUMENTO"));
        Definir(saida, r, "CNBCO_Valor", V(valor));
        // Type 1 takes the bank statement document and type 6 the reconciliation document. Other
        // months have no documents loaded.
        if (saldo && rod.mesTexto == QLatin1String("12") && estado->comDocumentos)
            documentoDezembro(m, *estado, saida, r, k == QLatin1String("1"), texto(m, "CONTA"), contac);
    };
    // Runs after the rows. The initial load skips the comparison even when the option is on.
    e.aoTerminar = [inicial, parametros, estado](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        if (!inicial && parametros.conciliacaoConfereSaldos)
            verificarSaldos(m);
        if (estado->comDocumentos)
            InformarServidorArquivos(m, QStringLiteral("CONCILIACAO_BANCARIA.0004"), QStringLiteral("Conciliacao"));
    };
    return e;
}

} // namespace

// Gives branch and account number in the form the files use, so every writer that sends an account
// key must go through it; otherwise the same account would have different keys in two files.
TAgenciaConta AgenciaContaBancaria(const QString& agencia, const QString& agenciaXml, const QString& contac,
                                   const QString& zeroAEsquerda)
{
    if (zeroAEsquerda == QLatin1String("S")) {
        // Account "1234567" is padded to "0000000001234567". Dropping the first character makes
        // room for the hyphen before the last, giving "00000000123456-7", again 16 characters.
        // Branch "1234" becomes "0000001234", and `agenciaXml` is not used in this form.
        const QString n = ZerosAEsquerdaAlfanumerico(contac, 16);
        return {ZerosAEsquerdaAlfanumerico(agencia, 10), n.mid(1, 14) + QLatin1Char('-') + n.mid(15, 1)};
    }
    // Without padding, the branch registered for the file comes first and the stored one stands in
    // when it is empty. Both parts are cut to the width of their fields.
    return {(agenciaXml.isEmpty() ? agencia : agenciaXml).left(10), contac.left(16)};
}

const QList<PacketField>& LayoutAgencia()
{
    // The 50 of AGN_Nome agrees with the SUBSTRING in the branch query; widen both or the name
    // stays cut there.
    static const TLeiaute campos = {CampoTexto("BCO_Codigo", 3), CampoTexto("AGN_Codigo", 10), CampoTexto("AGN_Nome", 50)};
    return campos;
}

const QList<PacketField>& LayoutContaBancaria()
{
    // Built on the first call and returned by reference, which stays valid for the rest of the
    // program. Compor puts the account key ahead of the file's own fields.
    static const TLeiaute campos = Compor({camposConta(),
                                           {CampoTexto("CB_ContaUG", 1), CampoTexto("CG_Identificacao", 20),
                                            CampoData("CCBCO_DataAbertura"), CampoTexto("ECTCE_Codigo", 11)}});
    return campos;
}

const QList<PacketField>& LayoutContaBancariaComNatureza()
{
    // Has the same fields as the standard layout, in another order, plus CCBCO_NaturezaRecurso.
    // Its presence is what makes the writer fill in the value from NaturezaRecursoConta.
    static const TLeiaute campos
        = Compor({camposConta(),
                  {CampoData("CCBCO_DataAbertura"), CampoTexto("CG_Identificacao", 20), CampoTexto("CB_ContaUG", 1),
                   CampoInteiro("CCBCO_NaturezaRecurso"), CampoTexto("ECTCE_Codigo", 11)}});
    return campos;
}

// Works on the code as text, so it must come without points or other separators. Blanks around it
// are removed first.
int NaturezaRecursoConta(const QString& contaTce)
{
    const QString c = contaTce.trimmed();
    // The first line that matches wins.
    if (c == QLatin1String("11112030301") || c == QLatin1String("11113030301"))
        return 1;
    // These codes are compared in full: "11112030399" gives 2, but a longer code that merely
    // begins with it does not.
    for (const char* conta : {"11112030302", "11112030303", "11112030304", "11112030399", "11113030302", "11113030303",
                              "11113030304", "11113030399"})
        if (c == QLatin1String(conta))
            return 2;
    // From here two tests go by prefix: "11112030299" and "11113020101" both give 3, and a code
    // beginning with "111120301" gives 4.
    if (c.startsWith(QLatin1String("111120302")) || c.startsWith(QLatin1String("1111302")))
        return 3;
    if (c.startsWith(QLatin1String("111120301")))
        return 4;
    if (c == QLatin1String("11112010101"))
        return 6;
    if (c == QLatin1String("11112010102"))
        return 7;
    if (c == QLatin1String("11112010103"))
        return 8;
    // What remains, a blank code included, gives 5, so the caller gets a number for whatever the
    // account holds.
    return 5;
}

const QList<PacketField>& LayoutContaBancariaInativa()
{
    static const TLeiaute campos = Compor(
        {camposConta(),
         {CampoData("CCBCOI_DataInativacao"), CampoTexto("CCBCOI_MotivoInativacao", 120), CampoInteiro("MENC_Codigo")}});
    return campos;
}

const QList<PacketField>& LayoutContaBancariaReativada()
{
    // The 23 of the name field is also the limit given to the exported file, through
    // larguraDoCampo.
    static const TLeiaute campos = Compor(
        {camposConta(),
         {CampoData("CCBCOI_DataInativacao"), CampoData("CCBCOR_DataReativacao"), CampoTexto("CCBCOR_NomeArqPDF", 23)}});
    return campos;
}

const QList<PacketField>& LayoutContaBancariaInatDocumento()
{
    // The 24 is exactly the length of the standard name built in the writer, so narrowing this
    // field would cut its extension.
    static const TLeiaute campos = Compor({camposConta(), {CampoInteiro("TDD_Codigo"), CampoTexto("CCBCOID_NomeArqPDF", 24)}});
    return campos;
}

const QList<PacketField>& LayoutConciliacaoBancaria()
{
    // The last two fields do more than hold names: the writer looks for CNBCO_NomeArqPDFExtrato to
    // decide whether documents are read and exported at all. Both must be present together, since
    // documentoDezembro writes to one or the other.
    static const TLeiaute campos = {CampoInteiro("CNBCO_Sequencial"),
                                    CampoData("CNBCO_Data"),
                                    CampoTexto("CNBCO_TipoOcorrencia", 1),
                                    CampoTexto("BCO_Codigo", 3),
                                    CampoTexto("AGN_Codigo", 10),
                                    CampoTexto("CCBCO_Numero", 16),
                                    CampoTexto("CCBCO_Tipo", 1),
                                    CampoTexto("CNBCO_Descricao", 50),
                                    CampoTexto("CNBCO_TipoDocumento", 1),
                                    CampoTexto("CNBCO_NumeroDocumento", 20),
                                    CampoValor("CNBCO_Valor"),
                                    CampoTexto("CNBCO_NomeArqPDFExtrato", 22),
                                    CampoTexto("CNBCO_NomeArqPDFConciliacao", 22)};
    return campos;
}

const QList<PacketField>& LayoutConciliacaoBancariaSemDocumentos()
{
    // Lacks the two PDF name fields, so with this layout the writer loads no documents, exports
    // none and gives no file-service notice. The order also differs, which does no harm because
    // the rows are filled by field name.
    static const TLeiaute campos = {CampoData("CNBCO_Data"),
                                    CampoInteiro("CNBCO_Sequencial"),
                                    CampoTexto("CNBCO_TipoOcorrencia", 1),
                                    CampoTexto("CNBCO_TipoDocumento", 1),
                                    CampoTexto("CNBCO_NumeroDocumento", 20),
                                    CampoValor("CNBCO_Valor"),
                                    CampoTexto("CNBCO_Descricao", 50),
                                    CampoTexto("BCO_Codigo", 3),
                                    CampoTexto("AGN_Codigo", 10),
                                    CampoTexto("CCBCO_Numero", 16),
                                    CampoTexto("CCBCO_Tipo", 1)};
    return campos;
}

// Registers a maker for each file under its tag; the writer is built when the maker is called,
// from the run held by the services. The parameters are captured by value, since the makers may be
// called after the reference given here has ended.
void RegistrarEscritoresBancos(TRegistroEscritores& registro, const TParametrosBancos& parametros)
{
    registro.Registrar(QStringLiteral("AGENCIA"), [](TServicosEscrita& m) { return EscritorAgencia(m.Rodada()); });
    registro.Registrar(QStringLiteral("CONTA_BANCARIA"),
                       [parametros](TServicosEscrita& m) { return EscritorContaBancaria(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("CONTA_BANCARIA_INATIVA"),
                       [](TServicosEscrita& m) { return EscritorContaBancariaInativa(m.Rodada()); });
    registro.Registrar(QStringLiteral("CONTA_BANCARIA_REATIVADA"),
                       [](TServicosEscrita& m) { return EscritorContaBancariaReativada(m.Rodada()); });
    registro.Registrar(QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"), [parametros](TServicosEscrita& m) {
        return EscritorContaBancariaInatDocumento(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("CONCILIACAO_BANCARIA"),
                       [parametros](TServicosEscrita& m) { return EscritorConciliacaoBancaria(m.Rodada(), parametros); });
}
