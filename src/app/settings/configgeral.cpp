/*
 * Loads and stores the general settings, which live in four places: a one-row packet file with a
 * folder, the CADCLI client row, an INI file and the counter table PR_SEQGERENCIA.
 * ResolveContexto() fills in the connection and paths first, because the ConfiguracoesGerais
 * constructor dereferences the connection. carrega() gathers the values into an OpcoesGerais, and
 * confirma() writes them back store by store, stopping at the first failure without undoing the
 * earlier steps. The document sequence takes a path of its own through atualizaSequencia().
 * Failures are shown to the user here and reach the caller as false.
 */
#include "app/settings/configgeral.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/salvar.h"
#include "app/packet/packetreader.h"
#include "app/packet/packetwriter.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/ini.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"

#include <QFileInfo>

namespace orvek::app {

namespace {

// Reading and writing share this column name; a file without the column reads as having no folder.
constexpr char16_t kCampoLocalAplic[] = u"LOCAL_APLIC";

// Month as two digits, March as "03", the form gravaDocumento() writes to and looks up in MES.
QString mes2(const QDate& d)
{
    return QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

// Fills only what the caller left empty. With both connection and client given, DM is not touched,
// so this also works without the main data module; if either is missing, DM must be open or the
// call throws.
ContextoConfiguracoes ResolveContexto(ContextoConfiguracoes c)
{
    if (!c.conexao || !c.cadCli) {
        if (!DM)
            throw ErroBancoDados(
                QStringLiteral("O módulo de dados principal não está aberto: as configurações não podem ser lidas."));
        if (!c.conexao)
            c.conexao = &DM->Conexao;
        if (!c.cadCli)
            c.cadCli = DM->CadCli();
    }
    if (c.pastaExecutavel.isEmpty())
        c.pastaExecutavel = pastas::ambiente().pastaExecutavel;
    if (c.arquivoIni.isEmpty())
        c.arquivoIni
            = pastas::arquivoNaPasta(pastas::RetornaDiretorio(QStringLiteral("D")), QString::fromUtf16(kArquivoTCEMTPARAM));
    return c;
}

// Returns an empty string when the file does not exist, has no row or lacks the column, so a first
// run starts with no folder instead of an error.
QString LeLocalAplic(const QString& arquivo)
{
    if (!QFileInfo::exists(arquivo))
        return QString();
    const DataPacket p = loadPacketFile(arquivo);
    if (p.rowCount() == 0 || p.fieldIndex(QString::fromUtf16(kCampoLocalAplic)) < 0)
        return QString();
    return p.value(0, QString::fromUtf16(kCampoLocalAplic)).toString();
}

void GravaLocalAplic(const QString& arquivo, const QString& pasta)
{
    DataPacket p({{QString::fromUtf16(kCampoLocalAplic), PacketFieldType::String, 255}});
    const int r = p.appendRow();
    p.setValue(r, 0, pasta);
    // written beside the old file and renamed over it: a failure keeps the old folder
    savePacketFile(p, arquivo, PacketForm::Utf8);
}

// Adds the separator the path already uses: "C:\Aplic" gets a backslash, "/opt/aplic" a slash. A
// path that ends in either one comes back unchanged, so repeated saving does not pile up
// separators.
QString CompletaPastaAplic(const QString& pasta)
{
    if (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')))
        return pasta;
    return pasta + (pasta.contains(QLatin1Char('/')) ? QLatin1Char('/') : QLatin1Char('\\'));
}

// The position in this list is the index into OpcoesGerais::contadores, for loading and saving
// alike. The names are also the values compared with the TABELA column, so their exact spelling,
// upper case included, is part of the stored data.
const QStringList& TabelasContadores()
{
    static const QStringList t = {
        QStringLiteral("Contrato.xml"),
        QStringLiteral("Publicacao_Contrato.xml"),
        QStringLiteral("Contrato_Fiscal.xml"),
        QStringLiteral("Contrato_Acompanhamento.xml"),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML"),
    };
    return t;
}

// The position here is the index into OpcoesGerais::grupos, and the position inside the pair is
// the choice: "M" in ZOVEV_NUMLIC is choice 1 of group 2. confirma() names the six groups one by
// one, so a new entry also needs a call there.
const std::array<GrupoOpcao, 6>& GruposOpcoes()
{
    static const std::array<GrupoOpcao, 6> g = {{
        {"ZOVEV_NIVELDETALHA", {"M", "E"}},
        {"ZOVEV_CONTRATO", {"P", "D"}},
        {"ZOVEV_NUMLIC", {"S", "M"}},
        {"ZOVEV_COM_REGISTRO", {"N", "S"}},
        {"ZOVEV_COM_ASSINATURA", {"N", "S"}},
        {"ZOVEV_VERIFICA_RECEITA_DESPESA", {"N", "S"}},
    }};
    return g;
}

// --- counters ------------------------------------------------------------------------------

SequenciasGerencia::SequenciasGerencia(TFDConnection& conexao, TCadCli* cadCli) : m_conexao(conexao), m_cadCli(cadCli) {}

// No value means there is no row, while an empty string means a row whose ULTSEQ is empty;
// carrega() shows the first as an inactive counter. Counters of a year use IDPESSOA 1.
std::optional<QString> SequenciasGerencia::contador(const QString& tabela, const QString& ano)
{
    return m_conexao.emTrabalho([&](UnidadeTrabalho& u) {
        const QList<QList<fb::Value>> l
            = u.linhas(QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND TABELA = ?"),
                       {fb::Value(1), fb::Value(ano), fb::Value(tabela)});
        return l.isEmpty() ? std::optional<QString>() : std::optional<QString>(l.first().at(0).toStringOrEmpty().trimmed());
    });
}

// A missing row is first inserted with '0', then the UPDATE stores the number as text. Both run in
// the same unit of work.
void SequenciasGerencia::gravaContador(const QString& tabela, const QString& ano, qint64 valor)
{
    m_conexao.emTrabalho([&](UnidadeTrabalho& u) {
        if (u.valor(QStringLiteral("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE ANO = ? AND TABELA = ?"),
                    {fb::Value(ano), fb::Value(tabela)})
                .toInt64()
            == 0)
            u.executa(
                QStringLiteral("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, ?, ?, '01', '0')"),
                {fb::Value(ano), fb::Value(tabela)});
        u.executa(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = ? WHERE IDPESSOA = 1 AND TABELA = ? AND ANO = ?"),
                  {fb::Value(QString::number(valor)), fb::Value(tabela), fb::Value(ano)});
    });
}

// Deleting a counter that does not exist is no error, so confirma() calls this for each inactive
// one without checking first.
void SequenciasGerencia::removeContador(const QString& tabela, const QString& ano)
{
    m_conexao.emTrabalho([&](UnidadeTrabalho& u) {
        u.executa(QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE IDPESSOA = 1 AND TABELA = ? AND ANO = ?"),
                  {fb::Value(tabela), fb::Value(ano)});
    });
}

// Finds the latest document counter strictly before `data`. These rows use the table differently
// from the yearly counters: IDPESSOA holds the day, MES the month and ANO the year. With rows for
// 28/02 and 05/03, asking for 10/03 gives 05/03, and asking for 05/03 gives 28/02.
std::optional<SequenciasGerencia::Documento> SequenciasGerencia::documentoAnterior(const QDate& data)
{
    if (!data.isValid())
        return std::nullopt;
    std::optional<Documento> melhor;
    const QList<QList<fb::Value>> linhas = m_conexao.emTrabalho([&](UnidadeTrabalho& u) {
        return u.linhas(QStringLiteral("SELECT IDPESSOA, MES, ANO, ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = ?"),
                        {fb::Value(QString::fromUtf16(kTabelaDocumentoLicitacao))});
    });
    for (const QList<fb::Value>& l : linhas) {
        // a row whose day, month or year is no date is no counter of a day
        bool okD = false, okM = false, okA = false;
        const int dia = l.at(0).toStringOrEmpty().trimmed().toInt(&okD);
        const int mes = l.at(1).toStringOrEmpty().trimmed().toInt(&okM);
        const int ano = l.at(2).toStringOrEmpty().trimmed().toInt(&okA);
        const QDate d(ano, mes, dia);
        if (!okD || !okM || !okA || !d.isValid() || d >= data)
            continue;
        // The strict comparison keeps the first row read when two carry the same date.
        if (!melhor || d > melhor->data)
            melhor = Documento{d, l.at(3).toStringOrEmpty().trimmed()};
    }
    return melhor;
}

// Stores the sequence under the date of the previous counter, not under `data`, and returns the
// date used. The date must be valid; atualizaSequencia() checks it beforehand.
QDate SequenciasGerencia::gravaDocumento(const QDate& data, const QString& sequencia)
{
    const auto anterior = documentoAnterior(data);
    // Without an earlier counter the day before is used: for 01/03/2024 that is 29/02/2024.
    const QDate k = anterior ? anterior->data : data.addDays(-1);
    const ResultadoGravacao r = Grava(
        m_conexao, {}, {.antes = [&](UnidadeTrabalho& u) {
            const QString tabela = QString::fromUtf16(kTabelaDocumentoLicitacao);
            u.executa(QStringLiteral("DELETE FROM PR_SEQGERENCIA WHERE IDPESSOA = ? AND ANO = ? AND MES = ? AND TABELA = ?"),
                      {fb::Value(k.day()), fb::Value(QString::number(k.year())), fb::Value(mes2(k)), fb::Value(tabela)});
            // Keeps at most five characters. The second trim removes a blank left at the cut:
            // "1234 567" is cut to "1234 " and stored as "1234".
            const QString seq = sequencia.trimmed().left(5).trimmed();
            u.executa(QStringLiteral("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (?, ?, ?, ?, ?)"),
                      {fb::Value(k.day()), fb::Value(QString::number(k.year())), fb::Value(tabela), fb::Value(mes2(k)),
                       fb::Value(seq)});
            return true;
        }});
    // Grava() hands the exception back in its result; throwing it again lets the caller's catch
    // report it like any other failure.
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    return k;
}

// --- the screen's stores -------------------------------------------------------------------

ConfiguracoesGerais::ConfiguracoesGerais(const ContextoConfiguracoes& contexto)
    : m_ctx(contexto), m_query(contexto.conexao), m_cds(QStringLiteral("CdsCliente")),
      m_seq(*contexto.conexao, contexto.cadCli)
{
    // the partition's client row only (the dataset layer keeps it to the session's)
    m_query.setSQL(QStringLiteral("SELECT * FROM CADCLI"));
    // Nothing is read yet: carrega() or gravaCliente() opens the dataset later.
    m_cds.setProvider(&m_query);
}

ConfiguracoesGerais::~ConfiguracoesGerais() = default;

QString ConfiguracoesGerais::arquivoParametros() const
{
    return pastas::arquivoNaPasta(m_ctx.pastaExecutavel, QString::fromUtf16(kArquivoParametrosAplic));
}

// The open client row has priority over the client object, and with neither the result is empty.
// The counters are read and written under this year, so the row should be open before they are
// touched.
QString ConfiguracoesGerais::exercicio() const
{
    if (m_cds.active() && !m_cds.isEmpty() && m_cds.fieldIndex(QStringLiteral("MEXER")) >= 0)
        return m_cds.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
    return m_ctx.cadCli ? m_ctx.cadCli->Exercicio() : QString();
}

QString ConfiguracoesGerais::dataTempestivo() const
{
    return ini::readIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATATEMPESTIVO"));
}

OpcoesGerais ConfiguracoesGerais::carrega()
{
    OpcoesGerais o;
    o.localAplic = LeLocalAplic(arquivoParametros());

    // Closing first forces a fresh read of the client row, so a reload does not show what an
    // earlier load fetched.
    m_cds.close();
    m_cds.open();
    const bool temLinha = !m_cds.isEmpty();
    // A missing row or column reads as empty text, so a database without one of these columns
    // still loads.
    auto texto = [&](const char* coluna) {
        const QString c = QLatin1String(coluna);
        return temLinha && m_cds.fieldIndex(c) >= 0 ? m_cds.value(c).toStringOrEmpty().trimmed() : QString();
    };
    const auto& grupos = GruposOpcoes();
    for (size_t i = 0; i < grupos.size(); ++i) {
        const QString v = texto(grupos[i].coluna);
        // -1 stands for neither letter; confirma() then leaves that column alone.
        o.grupos[i] = v == QLatin1String(grupos[i].valores[0]) ? 0 : v == QLatin1String(grupos[i].valores[1]) ? 1 : -1;
    }
    o.anoInscricao = texto("ZOVEV_ANOINSCRICAO");

    // Only the exact text "FINAL" counts; a missing key falls back to "INICIAL".
    o.dataMovFinal = ini::readIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATAMOVDIARIO"),
                                        QStringLiteral("INICIAL"))
                     == QLatin1String("FINAL");

    const QString ano = exercicio();
    for (int i = 0; i < TabelasContadores().size(); ++i) {
        const auto v = m_seq.contador(TabelasContadores().at(i), ano);
        o.contadores[i] = {v.has_value(), v.value_or(QString())};
    }

    bool ok = false;
    // An empty, non-numeric or out-of-range month, such as 0 or 13, leaves the option unset.
    const int mes = texto("ZOVEV_REMANEJAMENTO").toInt(&ok);
    if (ok && mes >= 1 && mes <= 12)
        o.remanejamento = mes;
    return o;
}

// Writes one column of the client row and saves at once. It opens the dataset if needed, so it
// also works without a carrega() before it. The missing-row error is thrown inside the try to be
// shown like the others.
bool ConfiguracoesGerais::gravaCliente(const QString& coluna, const fb::Value& valor)
{
    try {
        if (!m_cds.active())
            m_cds.open();
        if (m_cds.isEmpty())
            throw ErroBancoDados(QStringLiteral("Não foi encontrado o registro de parâmetros do cliente (CADCLI) desta base."));
        m_cds.setValue(coluna, valor);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }
    int erros = 0;
    // Messages are asked for on failure only: confirma() can come here nine times and shows a
    // single success message at the end. The error count is left in vErroApply, which goes back to
    // 0 on success.
    if (!SalvaRegistro(m_cds, *m_ctx.conexao, {.familia = FamiliaMensagens::SomenteFalha}, &erros)) {
        vErroApply = erros;
        return false;
    }
    vErroApply = 0;
    return true;
}

// Besides saving, this changes `o`: the folder comes back with its closing separator. False means
// that one step failed and the later ones did not run.
bool ConfiguracoesGerais::confirma(OpcoesGerais& o)
{
    // 1. the court program's folder
    o.localAplic = CompletaPastaAplic(o.localAplic);
    try {
        GravaLocalAplic(arquivoParametros(), o.localAplic);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }

    // 2. the client row, one option at a time
    const auto& g = GruposOpcoes();
    auto grupo = [&](size_t i) {
        if (o.grupos[i] < 0 || o.grupos[i] > 1)
            return true; // no choice: the column keeps its value
        return gravaCliente(QLatin1String(g[i].coluna), fb::Value(QString::fromLatin1(g[i].valores[o.grupos[i]])));
    };
    // The chain stops at the first failure. ZOVEV_CONTA has no option behind it and gets the fixed
    // "C". An empty registration year is stored as an empty fb::Value() and not as an empty text.
    if (!grupo(0) || !grupo(1) || !gravaCliente(QStringLiteral("ZOVEV_CONTA"), fb::Value(QStringLiteral("C"))) || !grupo(2)
        || !grupo(3) || !grupo(4) || !grupo(5)
        || !gravaCliente(QStringLiteral("ZOVEV_ANOINSCRICAO"),
                         o.anoInscricao.isEmpty() ? fb::Value() : fb::Value(o.anoInscricao)))
        return false;

    // 3. the journal date of the initial load
    QString erro;
    // The INI writer reports failure through its result and `erro`, not by an exception, hence the
    // message box instead of TrataExcecao().
    if (!ini::writeIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATAMOVDIARIO"),
                             o.dataMovFinal ? QStringLiteral("FINAL") : QStringLiteral("INICIAL"), &erro)) {
        MostraCaixa(QStringLiteral("Não foi possível gravar o arquivo \"%1\".\r\r%2").arg(m_ctx.arquivoIni, erro),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }

    // 4. the counters of the exercise
    const QString ano = exercicio();
    for (int i = 0; i < TabelasContadores().size(); ++i) {
        const QString& tabela = TabelasContadores().at(i);
        try {
            if (o.contadores[i].ativo) {
                const QString t = o.contadores[i].valor.trimmed();
                // A blank value counts as 0; otherwise the whole text must be an integer of 0 or
                // more, so "abc", "1.5" and "-1" are refused. The counters handled earlier in the
                // loop stay written.
                bool ok = t.isEmpty();
                const qint64 v = ok ? 0 : t.toLongLong(&ok);
                if (!ok || v < 0)
                    throw ErroConversao(QStringLiteral("'%1' não é um número válido para a sequência de %2.").arg(t, tabela));
                m_seq.gravaContador(tabela, ano, v);
            } else {
                // An inactive counter loses its row whatever value was typed, and the next
                // carrega() finds it inactive.
                m_seq.removeContador(tabela, ano);
            }
        } catch (...) {
            TrataExcecao(std::current_exception());
            return false;
        }
    }

    // 5. the last month of the stored reallocations
    if (!gravaCliente(QStringLiteral("ZOVEV_REMANEJAMENTO"), o.remanejamento ? fb::Value(*o.remanejamento) : fb::Value()))
        return false;

    MensagemOK(QStringLiteral("Alteração efetuada com Sucesso!!!"), MsgTipo::Personalizado);
    return true;
}

// Returns false without a message for an invalid date; other failures are shown first.
bool ConfiguracoesGerais::atualizaSequencia(const QDate& data, const QString& sequencia)
{
    if (!data.isValid())
        return false;
    try {
        // The database goes first, so DATATEMPESTIVO changes only after the sequence is stored. A
        // blank sequence is saved as "0".
        m_seq.gravaDocumento(data, sequencia.trimmed().isEmpty() ? QStringLiteral("0") : sequencia);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }
    QString erro;
    // The INI gets the date chosen by the user, not the counter date gravaDocumento() worked out;
    // dataTempestivo() returns this text as it stands.
    if (!ini::writeIniString(m_ctx.arquivoIni, QString::fromUtf16(kSecaoZOVEV), QStringLiteral("DATATEMPESTIVO"),
                             data.toString(QStringLiteral("dd/MM/yyyy")), &erro)) {
        MostraCaixa(QStringLiteral("Não foi possível gravar o arquivo \"%1\".\r\r%2").arg(m_ctx.arquivoIni, erro),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }
    MensagemOK(QStringLiteral("Alteração da sequência do mês de referência efetuada com sucesso!"), MsgTipo::Personalizado);
    return true;
}

} // namespace orvek::app
