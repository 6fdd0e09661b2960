/*
 * Holds the tables that describe the entity screen (tabs, fields, states, CPF messages), the
 * checks on registry numbers, and the editing cycle over the session partition's rows of
 * TABEMPRESA. The cycle is abre(), alterar(), changes made on the dataset, then confirmar() or
 * cancelar(). m_editando records whether an edit is under way: alterar() sets it, and it is
 * cleared by a successful save, a cancellation or a reopening, but not by a failed save. The
 * tables are built on first use and handed out by reference.
 */
#include "app/settings/entidade.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/salvar.h"
#include "app/shared/excecao.h"

#include "components/echkcnpj.h"
#include "components/echkcpf.h"

#include <QHash>

namespace orvek::app {

namespace {

// Shared by the tab list and the field table, so a field's tab matches its tab name exactly. The
// texts hold UTF-8 bytes and need QString::fromUtf8; a Latin-1 conversion would garble
// "Secretário".
constexpr char kDados[] = "Dados Entidade";
constexpr char kAutoridade[] = "Dados Autoridade";
constexpr char kContador[] = "Dados Contador";
constexpr char kTesoureiro[] = "Dados Tesoureiro";
constexpr char kOrdenador[] = "Autorizador de Despesa";
constexpr char kFinancas[] = "Secretário de Finanças";

} // namespace

const QStringList& AbasEntidade()
{
    static const QStringList a
        = {QString::fromUtf8(kDados),      QString::fromUtf8(kAutoridade), QString::fromUtf8(kContador),
           QString::fromUtf8(kTesoureiro), QString::fromUtf8(kOrdenador),  QString::fromUtf8(kFinancas)};
    return a;
}

// A row gives the tab, label, column, length and, where it isn't a plain text, the kind of field.
// The lengths for registry numbers include the punctuation: 11 digits and 3 signs make 14 for a
// CPF, 14 digits and 4 signs make 18 for a CNPJ. A row with an empty label follows the INIMANDATO_
// column it completes, so the two must stay next to each other.
const QList<CampoEntidade>& CamposEntidade()
{
    using C = CampoEntidade;
    static const QList<CampoEntidade> c = {
        {kDados, "Cód.", "EMPRESA", 0, C::SomenteLeitura},
        {kDados, "Nome da Entidade", "NOME", 80, C::SomenteLeitura},
        {kDados, "CNPJ", "CGC", 18, C::CNPJ},
        {kDados, "Endereço", "ENDERECO", 60},
        {kDados, "Bairro", "BAIRRO", 60},
        {kDados, "CEP", "CEP", 9},
        {kDados, "Telefone", "FONE", 15},
        {kDados, "FAX", "FAX", 15},
        {kDados, "Código TCE/MT", "COD_TCE", 10},
        {kDados, "Matric.Resp. Liquidação", "RESP_LIQUIDA", 20},

        {kAutoridade, "Nome", "NOME_AUTORID", 40},
        {kAutoridade, "CPF", "CPF_AUTORID", 14, C::CPF},
        {kAutoridade, "RG", "RG_AUTORID", 15},
        {kAutoridade, "Endereço", "END_AUTORID", 80},
        {kAutoridade, "Telefone", "FONE_AUTORID", 13},
        {kAutoridade, "Filiação", "FILIACAO_AUTORID", 255},
        {kAutoridade, "E-Mail", "EMAIL_AUTORID", 30},
        {kAutoridade, "Cargo", "CARGO_AUTORID", 45},
        {kAutoridade, "Mandato", "INIMANDATO_AUTORID", 4},
        {kAutoridade, "", "FIMMANDATO_AUTORID", 4},

        {kContador, "Nome", "NOME_CONT", 40},
        {kContador, "CPF", "CPF_CONT", 14, C::CPF},
        {kContador, "RG", "RG_CONT", 15},
        {kContador, "Telefone", "FONE_CONT", 13},
        {kContador, "Endereço", "END_CONT", 80},
        {kContador, "Filiação", "FILIACAO_CONT", 255},
        {kContador, "E-Mail", "EMAIL_CONT", 30},
        {kContador, "Mandato", "INIMANDATO_CONT", 4},
        {kContador, "", "FIMMANDATO_CONT", 4},
        {kContador, "CRC", "CRC_CONT", 20},
        {kContador, "UF CRC", "UF_CRC_CONT", 2, C::UF},

        {kTesoureiro, "Nome", "NOME_TESOU", 40},
        {kTesoureiro, "CPF", "CPF_TESOU", 14, C::CPF},
        {kTesoureiro, "RG", "RG_TESOU", 15},
        {kTesoureiro, "Telefone", "FONE_TESOU", 13},
        {kTesoureiro, "Endereço", "END_TESOU", 80},
        {kTesoureiro, "Filiação", "FILIACAO_TESOU", 255},
        {kTesoureiro, "E-Mail", "EMAIL_TESOU", 30},
        {kTesoureiro, "Cargo", "CARGO_TESOU", 45},
        {kTesoureiro, "Mandato", "INIMANDATO_TESOU", 4},
        {kTesoureiro, "", "FIMMANDATO_TESOU", 4},

        {kOrdenador, "Nome", "NOME_ORDENA", 40},
        {kOrdenador, "CPF", "CPF_ORDENA", 14, C::CPF},
        {kOrdenador, "RG", "RG_ORDENA", 15},
        {kOrdenador, "Telefone", "FONE_ORDENA", 13},
        {kOrdenador, "Endereço", "END_ORDENA", 80},
        {kOrdenador, "Filiação", "FILIACAO_ORDENA", 255},
        {kOrdenador, "E-Mail", "EMAIL_ORDENA", 30},
        {kOrdenador, "Cargo", "CARGO_ORDENA", 45},
        {kOrdenador, "Mandato", "INIMANDATO_ORDENA", 4},
        {kOrdenador, "", "FIMMANDATO_ORDENA", 4},
        {kOrdenador, "Matricula", "MATR_ORDENA", 10},

        {kFinancas, "Nome", "NOME_FINAN", 40},
        {kFinancas, "CPF", "CPF_FINAN", 14, C::CPF},
        {kFinancas, "RG", "RG_FINAN", 15},
        {kFinancas, "Telefone", "FONE_FINAN", 13},
        {kFinancas, "Endereço", "END_FINAN", 80},
        {kFinancas, "Filiação", "FILIACAO_FINAN", 255},
        {kFinancas, "E-Mail", "EMAIL_FINAN", 30},
        {kFinancas, "Cargo", "CARGO_FINAN", 45},
        {kFinancas, "Mandato", "INIMANDATO_FINAN", 4},
        {kFinancas, "", "FIMMANDATO_FINAN", 4},
    };
    return c;
}

// The 26 states and the Federal District, in the order of their names, not of their abbreviations:
// AP stands before AM.
const QStringList& UnidadesFederativas()
{
    static const QStringList u
        = QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO")
              .split(QLatin1Char(' '));
    return u;
}

// The name is looked up in upper case, so "cpf_cont" is found too; a column that is not listed
// gives an empty string. A CPF field added to CamposEntidade() needs its message here as well.
QString MensagemCPFInvalido(const QString& coluna)
{
    static const QHash<QString, QString> m = {
        {QStringLiteral("CPF_AUTORID"), QStringLiteral("Campo CPF DA AUTORIDADE Inválido!")},
        {QStringLiteral("CPF_CONT"), QStringLiteral("Campo CPF DO CONTADOR Inválido!")},
        {QStringLiteral("CPF_TESOU"), QStringLiteral("Campo CPF DO TESOUREIRO Inválido!")},
        {QStringLiteral("CPF_ORDENA"), QStringLiteral("Campo CPF DO AUTORIZADOR DE DESPESA Inválido!")},
        {QStringLiteral("CPF_FINAN"), QStringLiteral("Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!")},
    };
    return m.value(coluna.toUpper());
}

bool CPFAceito(const QString& valor)
{
    // The field is optional, so blank text passes. A blank edit mask such as "..-" is not empty
    // after trimming and goes on to IsValid, which has to accept it.
    if (valor.trimmed().isEmpty())
        return true;
    static const TEvCheckCPF cpf;
    return cpf.IsValid(valor);
}

bool CNPJAceito(const QString& valor)
{
    if (valor.trimmed().isEmpty())
        return true;
    static const TEvCheckCNPJ cnpj;
    // IsValid may throw on some texts. That counts as a refusal, so callers deal with a plain yes
    // or no.
    try {
        return cnpj.IsValid(valor);
    } catch (const std::exception&) {
        return false;
    }
}

// The context must arrive with its connection filled, since confirmar() dereferences it. Nothing
// is read yet: the dataset stays closed until abre().
ConfiguracoesEntidade::ConfiguracoesEntidade(const ContextoConfiguracoes& contexto)
    : m_ctx(contexto), m_query(contexto.conexao), m_cds(QStringLiteral("CdsEntidade"))
{
    // the partition's entities only (the dataset layer keeps the list to the session's):
    // another partition's entities belong to another body
    m_query.setSQL(QStringLiteral("SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC"));
    m_cds.setProvider(&m_query);
}

// Closing first forces a fresh read, which also drops edits not yet saved. The flag is cleared
// before the read, so a failing open does not leave the object marked as editing. The cursor ends
// on the lowest EMPRESA.
void ConfiguracoesEntidade::abre()
{
    m_editando = false;
    m_cds.close();
    m_cds.open();
    m_cds.first();
}

// Returns false when the dataset is closed or the partition has no entity, as there is no row to
// edit. The flag is set after edit(), so an exception there leaves it as it was.
bool ConfiguracoesEntidade::alterar()
{
    if (!m_cds.active() || m_cds.isEmpty())
        return false;
    m_cds.edit();
    m_editando = true;
    return true;
}

bool ConfiguracoesEntidade::confirmar()
{
    TFDConnection& conn = *m_ctx.conexao;
    int erros = 0;
    bool ok = false;
    try {
        // SomenteFalha keeps a successful save silent; a failure still shows its messages.
        ok = SalvaRegistro(m_cds, conn, {.familia = FamiliaMensagens::SomenteFalha}, &erros);
    } catch (...) {
        // a refused post (a value the column cannot hold) is a failed save as well
        TrataExcecao(std::current_exception());
        ok = false;
        // The exception may come before the save has counted anything, and a count of 0 would look
        // like success to whoever reads vErroApply.
        erros = 1;
    }
    // Set on both outcomes, so the count of an earlier failed save does not linger after a good
    // one.
    vErroApply = erros;
    if (ok)
        m_editando = false;
    return ok;
}

void ConfiguracoesEntidade::cancelar()
{
    if (m_cds.active()) {
        // Two levels have to be undone: cancel() drops what is still being typed in the row, and
        // cancelUpdates() drops what was already posted. After a failed save the row may be back
        // in Browse, where the first step has nothing to do, and without the second the next
        // confirmar() would send the cancelled values.
        if (m_cds.state() != DsState::Browse)
            m_cds.cancel();
        // what a failed confirmation posted is dropped too: "Cancelar" leaves the row as stored
        m_cds.cancelUpdates();
    }
    m_editando = false;
}

} // namespace orvek::app
