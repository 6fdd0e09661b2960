/*
 * Turns exceptions and database error texts into the Portuguese message boxes the user sees.
 * TrataExcecao sends an exception through ClassificaExcecao, which reduces it to class, text and
 * engine codes, and DecideExcecao, which picks the boxes from the message tables; after a
 * connection failure it then tries to reopen the connection. TrataErroGravacao is the separate
 * path for failed saves and works from the text alone through DecideErroGravacao. The deciding
 * functions return boxes without showing them, and mostra is the one place that displays. The main
 * connection's callbacks, the save-error queries and the support contact are globals set
 * beforehand by the Define functions, and the callbacks are tested before they are called.
 */
#include "app/shared/excecao.h"

#include "app/dataset/fdconnection.h"
#include "app/shared/erros.h"
#include "components/everror.h"
#include "platform/decimal.h"
#include "platform/fb/attachment.h"
#include "platform/fb/error.h"

#include <QDebug>

#include <algorithm>

namespace {

// These three hold what the program has registered. Without a reabre callback TrataExcecao stops
// after the message boxes, and without the queries DecideErroGravacao falls back on its general
// texts.
ConexaoPrincipalInfo g_conexao;
ConsultaGravacao g_consulta;
QString g_contatoSuporte = QStringLiteral("seu representante ou o suporte técnico.");

// The length is fixed, so the mask does not tell how long the hidden value is.
const QString kMascara = QStringLiteral("***********");
const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

// A connection failure's box: the program's words alone; the engine's go to the log.
QString textoFalhaConexao(const QString& motorDaBase)
{
    // Logged here because the callers show the returned phrase alone, and the engine's own words
    // would otherwise be lost.
    qWarning("Falha de conexão com o banco de dados: %s", qPrintable(motorDaBase));
    return kFalhaConexao;
}

// 1-based position of s in t (0 when absent), as the translation rules count.
qsizetype pos1(const QString& s, const QString& t, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    // indexOf gives -1 when nothing is found, so adding one yields both the 1-based position and
    // the 0 for an absent text.
    return t.indexOf(s, 0, cs) + 1;
}

// 1-based copy that never reads past the end.
QString copia(const QString& t, qsizetype inicio, qsizetype n)
{
    // A start below 1 is raised to 1 without shortening n, so copia("abc", 0, 2) is "ab".
    // ExtraiAteAspas relies on this when it gets position 0 for a marker that was not found.
    if (inicio < 1)
        inicio = 1;
    if (n <= 0 || inicio > t.size())
        return QString();
    // mid stops at the end of the text, so callers may pass a generous n, such as the size of the
    // whole text.
    return t.mid(inicio - 1, n);
}

// The defaults are the box used for most translated messages. Save errors choose the error icon
// and semDono instead, through erroSemDono in DecideErroGravacao.
CaixaErro caixa(const QString& texto, const QString& titulo = QStringLiteral("Atenção"), MsgTipo tipo = MsgTipo::Informacao,
                bool semDono = false)
{
    CaixaErro c;
    c.texto = texto;
    c.titulo = titulo;
    c.tipo = tipo;
    c.semDono = semDono;
    return c;
}

const QString kAtualizeEstrutura = QStringLiteral("Atualize a estrutura dos arquivos!!!");
const QString kComoAtualizar
    = QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");

// Field name of "<dataset>: Field 'NAME' ...": after "Field ", from its second
// character up to the next apostrophe (or the end).
QString nomeCampo(const QString& m)
{
    const qsizetype p = m.indexOf(QLatin1String("Field "));
    if (p < 0)
        return QString();
    // Six characters for "Field " and one for the opening apostrophe. In "cds: Field 'NOME' not
    // found" the marker is at index 5, so the rest starts at 12 with "NOME' not found" and is cut
    // at the apostrophe to NOME.
    const QString resto = m.mid(p + 6 + 1);
    const qsizetype a = resto.indexOf(u'\'');
    return a < 0 ? resto : resto.left(a);
}

// The component that raised it: the message before ": Field".
QString nomeDataSet(const QString& m)
{
    const qsizetype p = m.indexOf(QLatin1String("Field"));
    // Drops the colon and the blank before "Field": in "cds: Field 'NOME'..." the word is at index
    // 5, and the first three characters give cds. With fewer than two characters in front there is
    // no name, and the result is empty.
    return p >= 2 ? m.left(p - 2) : QString();
}

// Splits the range message into value, field and limits. MensagemBancoDados calls it once the
// phrase about the invalid value has been found, so pf is not negative there. For "150 is not a
// valid value for field 'PercPerda'. The allowed range is 0 to 100" the parts are 150, PercPerda,
// 0 and 100.
QString mensagemFaixa(const QString& m)
{
    const QString frase = QStringLiteral("is not a valid value for field");
    const QString faixa = QStringLiteral("The allowed range is");
    const qsizetype pf = m.indexOf(frase);
    const qsizetype pr = m.indexOf(faixa);
    const QString v = m.left(pf).trimmed();
    QString f;
    // The phrase has 30 characters, and 32 also skips the blank and the opening apostrophe. The 3
    // taken from pr are the closing apostrophe, the full stop and the blank. In the example above
    // pf is 4 and pr is 48, so the name runs from 36 for 45 - 36 = 9 characters: PercPerda.
    if (pr >= 0 && pr - 3 > pf + 32)
        f = m.mid(pf + 32, pr - 3 - (pf + 32));
    else if (pr < 0)
        f = m.mid(pf + 32);
    f = f.trimmed();
    QString lo, hi;
    if (pr >= 0) {
        const qsizetype ini = pr + faixa.size();
        // Searched from the end of the range phrase on, so that a "to" inside the value or the
        // field name is not taken for the separator. Without a separator everything left counts as
        // the lower limit and the upper one stays empty.
        const qsizetype pt = m.indexOf(QLatin1String("to"), ini);
        if (pt >= 0) {
            lo = m.mid(ini, pt - ini);
            hi = m.mid(pt + 2);
        } else {
            lo = m.mid(ini);
        }
    }
    // Two column names get a readable label; other names are shown as they came.
    if (f == QLatin1String("PercConsumo"))
        f = QStringLiteral("Percentual de Consumo");
    else if (f == QLatin1String("PercPerda"))
        f = QStringLiteral("Percentual da Perda");
    return QStringLiteral("O Valor Informado de: <") + v + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + f
           + QStringLiteral(">  deve estar entre  <") + lo.trimmed() + QStringLiteral(">  e  <") + hi.trimmed()
           + QStringLiteral("%>");
}

const QString kDescricaoProblema = QStringLiteral("\r\rDescrição do problema: \r");
const QString kRegistroEmUso = QStringLiteral(
    "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde.");
const QString kConflitoTransacao = QStringLiteral(
    "Ocorreram Problemas com conflito de transação! \r\rTente novamente! Se persistir o problema entre em contato com "
    "seu representante ou suporte técnico, informando o problema abaixo.");

QString mensagemDe(const std::exception& e)
{
    // what() is a plain byte string, read here in the system's local encoding. The program's own
    // exception types bring their message as a QString and do not pass through here.
    return QString::fromLocal8Bit(e.what());
}

} // namespace

// --- classification ------------------------------------------------------------

InfoExcecao ClassificaExcecao(std::exception_ptr e)
{
    InfoExcecao info;
    // A null pointer must be stopped here, because rethrowing it is undefined behaviour. The
    // caller gets the default InfoExcecao with an empty message.
    if (!e)
        return info;
    try {
        // Rethrowing is how the type behind an exception_ptr is found, and the handlers are tried
        // from top to bottom. Derived types must come before their bases: ErroBancoDados is an
        // EEvError, and below that handler it would lose its class. ErroConversao needs no handler
        // of its own, since the one for EEvConvertError takes it.
        std::rethrow_exception(e);
    } catch (const fb::Error& err) {
        info.classe = InfoExcecao::Classe::Firebird;
        info.mensagem = err.message();
        // Codes and the lost-connection flag are filled in for engine errors alone. For the other
        // classes DecideExcecao has just the text to go by.
        info.codigos = err.codes();
        info.conexaoPerdida = err.isConnectionLost();
    } catch (const ErroBancoDados& err) {
        info.classe = InfoExcecao::Classe::BancoDados;
        info.mensagem = err.message();
    } catch (const EEvConvertError& err) {
        info.classe = InfoExcecao::Classe::Conversao;
        info.mensagem = err.message();
    } catch (const DecimalError& err) {
        info.classe = InfoExcecao::Classe::Conversao;
        info.mensagem = err.message();
    } catch (const EEvError& err) {
        // From here down the class keeps its default and just the message is filled in.
        info.mensagem = err.message();
    } catch (const std::exception& err) {
        info.mensagem = mensagemDe(err);
    } catch (...) {
        info.mensagem = QString();
    }
    return info;
}

// --- tables ----------------------------------------------------------------------

std::optional<QString> MensagemErroInterbase(long codigo, const QString& m)
{
    // Some texts replace the engine's message and others end with m, which keeps the detail that
    // varies, such as the server name.
    switch (codigo) {
    case 335544321:
        return QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte");
    case 335544324:
        return QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa") + m;
    case 335544346:
        return QStringLiteral("Tabelas de Sistema Corrompidas");
    case 335544363:
        return QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ");
    case 335544375:
        return QStringLiteral(
            "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi instalado\r"
            "(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server não está sendo "
            "ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo");
    case 335544402:
    case 335544415:
        return QStringLiteral("Internal ERROR. ") + m;
    case 335544404:
        // The contact is read when the text is built, so one set later by DefineContatoSuporte
        // shows from then on.
        return QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate ")
               + g_contatoSuporte;
    case 335544451:
        return QStringLiteral(
            "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por outro Usuário");
    case 335544466:
        return QStringLiteral(
            "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos");
    case 335544472:
        return QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador") + m;
    case 335544517:
        return QStringLiteral("Exceção encontrata no banco de dados. ") + m;
    case 335544531:
        return QStringLiteral("Voce não pode entrar com um Registro NULO.");
    case 335544665:
        return QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado");
    case 335544676:
        return QStringLiteral("Falta de Memória no Servidor Interbase");
    case 335544706:
        return QStringLiteral("O Nome do Servidor não foi Encontrado ") + m;
    case 335544721:
        return QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ") + m;
    case 335544722:
        return QStringLiteral("Erro na Conexão de Rede Local ") + m;
    case 335544726:
        return QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede");
    case 335544741:
        return QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \r"
                              "localidade selecionada ou tente mais tarde.");
    case 335544751:
        return QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido");
    case 335544753:
        return QStringLiteral("Usuário Já Existente no Interbase");
    case 335544754:
        return QStringLiteral("Erro Adicionando Usuário");
    case 335544755:
        return QStringLiteral("Erro Modificando dados do Usuário");
    case 335544756:
        return QStringLiteral("Erro deletando Usuário do Servidor Interbase");
    default:
        // Tells DecideExcecao to try the next code of the error, and after the last one to look at
        // the text.
        return std::nullopt;
    }
}

std::optional<CaixaErro> MensagemBancoDados(const QString& m, bool* falhaConexao)
{
    // Cleared first, so that a caller passing the pointer gets a definite answer on every return
    // below. A null pointer means the caller does not want to know.
    if (falhaConexao)
        *falhaConexao = false;
    // The first test that matches decides, so the order below matters. tem and igual are
    // case-sensitive, and the tests that must ignore case look in the upper-case copy u.
    const QString u = m.toUpper();
    auto tem = [&](const char* s) { return m.contains(QLatin1String(s)); };
    auto igual = [&](const char* s) { return m == QLatin1String(s); };

    if (tem("Field") && u.contains(QLatin1String("NOT FOUND")))
        return caixa(
            QStringLiteral("O Campo \"") + nomeCampo(m) + QStringLiteral("\" não foi encontrado na tabela ") + nomeDataSet(m)
                + QStringLiteral("!! ") + u'\r' + kAtualizeEstrutura + u'\r' + kComoAtualizar + QStringLiteral("\r\r")
                + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                                 "pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site."),
            QStringLiteral("ERRO DE ESTRUTURA"));
    if (tem("Field") && u.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE")))
        return caixa(QStringLiteral("O Tipo do Campo \"") + nomeCampo(m) + QStringLiteral("\" foi modificado !!  ") + u'\r'
                         + kAtualizeEstrutura + u'\r'
                         + QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                                          "\"Correção da Estrutura\"!!!")
                         + QStringLiteral("\r\r")
                         + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" "
                                          "pela internet no site."),
                     QStringLiteral("ERRO DE ESTRUTURA"));
    // The bare text comes first and gets a plain warning. A longer message that contains the same
    // words passes on to the later test, which appends the engine's text because it may name the
    // key.
    if (igual("Key violation"))
        return caixa(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
                     QStringLiteral("Atenção"), MsgTipo::Aviso);
    if (igual("Master has detail records. Cannot delete or modify."))
        return caixa(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
                                    "Verifique e tente novamente..."));
    if (tem("a valid date"))
        return caixa(QStringLiteral("Data inválida, favor redigitá-la."));
    if (tem("must have a value")) {
        // In "Field NOME must have a value" the phrase starts at position 12, so four characters
        // are taken from position 7: NOME.
        const qsizetype p = pos1(QStringLiteral("must have a value"), m);
        // from the 7th character up to the blank before the phrase
        const QString campo = copia(m, 7, p - 1 - 7);
        return caixa(QStringLiteral("O Campo ") + campo + QStringLiteral(" deve ser preenchido!!"));
    }
    if (tem("Record locked by another user"))
        return caixa(kRegistroEmUso);
    if (igual("Record/Key deleted"))
        return caixa(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    if (tem("Field value required")) {
        const QString campo = copia(m, pos1(QStringLiteral("Field: "), m) + 7, pos1(QStringLiteral("Field:"), m) + 27);
        return caixa(QStringLiteral("O Campo ") + campo + QStringLiteral(" deve ser preenchido!!"));
    }
    if (igual("Cannot perform this operation on a closed dataset"))
        return caixa(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (tem("There is no default printer currently selected"))
        return caixa(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    if (tem("Table does not exist")) {
        const qsizetype p = m.indexOf(QLatin1String("File: "));
        return caixa(QStringLiteral("O Arquivo não existe. -> ") + (p < 0 ? QString() : m.mid(p + 6)));
    }
    if (tem("Dataset not in edit or insert mode"))
        return caixa(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    if (tem("Cannot focus a disable"))
        return caixa(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    if (tem("empty dataset"))
        return caixa(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    if (tem("Circular datalinks are not"))
        return caixa(QStringLiteral("Ocorreu um Circular Datalink!!"));
    if (tem("is not a valid floating point"))
        return caixa(QStringLiteral("Número inválido favor redigitá-lo!"));
    if (tem("Key violation"))
        return caixa(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m);
    if (tem("Invalid input value."))
        return caixa(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o "
                                    "conteúdo anterior"));
    if (tem("is not a valid value for field"))
        return caixa(mensagemFaixa(m));
    if (u.contains(QLatin1String("UNABLE TO COMPLETE"))) {
        // The flag makes DecideExcecao ask for the connection parameters to be shown, and makes
        // TrataExcecao reopen the connection after the boxes.
        if (falhaConexao)
            *falhaConexao = true;
        return caixa(textoFalhaConexao(m));
    }
    // No box at all: DecideExcecao then returns an empty list and TrataExcecao shows nothing.
    if (m.isEmpty())
        return std::nullopt;
    // Reached when no wording of the dataset layer matched. The text may still be an everyday
    // engine or system failure, and failing that it is shown as it is.
    if (auto texto = MensagemFalhaComum(m))
        return caixa(*texto);
    return caixa(m);
}

std::optional<QString> MensagemFalhaComum(const QString& m, const std::vector<long>& codigos)
{
    // Either a code or a piece of English text is enough for a match. Callers that hold just a
    // text pass no codes, and the marks then do all the work.
    auto codigo = [&](long c) { return std::find(codigos.begin(), codigos.end(), c) != codigos.end(); };
    auto tem = [&](std::initializer_list<const char*> marcas) {
        for (const char* t : marcas)
            if (m.contains(QLatin1String(t), Qt::CaseInsensitive))
                return true;
        return false;
    };
    // The branches run in order and the first match wins. A message that mentions both "lock
    // conflict" and "deadlock" is therefore explained as a record in use by another user, not as a
    // transaction conflict.
    QString texto;
    // This branch words the failure and logs it, but does not ask for reopening; that hangs on the
    // falhaConexao flag, which is set elsewhere.
    if (codigo(fb::isc::network_error) || codigo(fb::isc::net_read_err) || codigo(fb::isc::net_write_err)
        || codigo(fb::isc::lost_db_connection) || codigo(fb::isc::shutdown) || codigo(fb::isc::att_shutdown)
        || tem({"connection lost", "connection shutdown", "error reading data from the connection",
                "error writing data to the connection", "connection reset by peer", "broken pipe", "connection refused",
                "remote host closed the connection"})) {
        // Said in the program's words alone: the engine's (English) text is for support, in the log.
        qWarning("Conexão com o banco de dados perdida: %s", qPrintable(m));
        return QStringLiteral(
            "A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e tente novamente.");
    } else if (codigo(fb::isc::lock_conflict) || tem({"lock conflict"}))
        texto = kRegistroEmUso;
    else if (codigo(fb::isc::deadlock) || codigo(fb::isc::update_conflict)
             || tem({"deadlock", "update conflicts with concurrent update"}))
        texto = kConflitoTransacao;
    else if (codigo(fb::isc::already_opened)
             || tem({"error during \"lock\" operation", "database already opened", "resource temporarily unavailable",
                     "device or resource busy", "text file busy", "being used by another process"}))
        texto = QStringLiteral("O arquivo está bloqueado, em uso por outro programa ou usuário.\r\r"
                               "Feche o programa que o utiliza e tente novamente.");
    else if (tem({"no space left on device", "disk full", "not enough space on the disk", "disk quota exceeded"}))
        texto = QStringLiteral("Não há espaço livre no disco.\r\rLibere espaço no disco e tente novamente.");
    else if (codigo(fb::isc::no_priv) || tem({"permission denied", "operation not permitted", "access is denied"}))
        texto = QStringLiteral("Sem permissão de acesso ao arquivo ou ao banco de dados.\r\r"
                               "Verifique as permissões ou contate o administrador.");
    else if (tem({"no such file or directory", "cannot find the file", "cannot find the path"}))
        texto = QStringLiteral("Arquivo ou pasta não encontrado.\r\rVerifique se o caminho informado existe.");
    else
        return std::nullopt;
    // Shared by the branches that only filled texto: the explanation comes first and the engine's
    // message below it. The lost connection has returned before this point and shows no engine
    // text.
    return texto + kDescricaoProblema + m;
}

CaixaErro MensagemGeral(const QString& m, bool* falhaConexao)
{
    if (falhaConexao)
        *falhaConexao = false;
    // The markers are searched in the upper-case copy, but names are cut from m so that they keep
    // their spelling.
    const QString u = m.toUpper();
    const qsizetype pt = u.indexOf(QLatin1String("TABLE UNKNOWN"));
    if (pt >= 0) {
        // the name follows "Table unknown" and its line break (14 characters on)
        const qsizetype ini = pt + 14;
        const qsizetype lf = m.indexOf(u'\n', ini);
        const QString nome = lf < 0 ? m.mid(ini) : m.mid(ini, lf - ini);
        return caixa(QStringLiteral("A Tabela \"") + nome + QStringLiteral("\" não foi encontrada no banco de dados !! ")
                         + u'\r' + kAtualizeEstrutura + u'\r' + kComoAtualizar + QStringLiteral("\r\r")
                         + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                          "tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site. "),
                     QStringLiteral("ERRO DE ESTRUTURA"));
    }
    if (u.contains(QLatin1String("COLUMN UNKNOWN"))) {
        // UNKNOWN has seven letters, and the eighth character skipped is the line break after it.
        // In "Column unknown\nNOME\n..." the word is at index 7, so the name starts at 15.
        const qsizetype ini = u.indexOf(QLatin1String("UNKNOWN")) + 8;
        const qsizetype lf = m.indexOf(u'\n', ini);
        const QString nome = (lf < 0 ? m.mid(ini) : m.mid(ini, lf - ini)).left(19999);
        return caixa(QStringLiteral("O Campo \"") + nome + QStringLiteral("\" não foi encontrado na tabela !! ") + u'\r'
                         + kAtualizeEstrutura + u'\r' + kComoAtualizar + QStringLiteral("\r\r")
                         + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das "
                                          "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via "
                                          "internet\" ou pelo site."),
                     QStringLiteral("ERRO DE ESTRUTURA"));
    }
    if (u.contains(QLatin1String("UNABLE TO COMPLETE"))) {
        if (falhaConexao)
            *falhaConexao = true;
        return caixa(textoFalhaConexao(m));
    }
    if (auto texto = MensagemFalhaComum(m))
        return caixa(*texto);
    // The last resort for a text nothing recognised: it is shown untranslated after a short
    // heading.
    return caixa(QStringLiteral("O seguinte erro ocorreu...\rErro:") + m);
}

// Decides without showing anything or touching the connection. The boxes come back in display
// order with two flags, one for a failed connection and one for listing its parameters, and
// TrataExcecao acts on them.
DecisaoExcecao DecideExcecao(const InfoExcecao& info)
{
    DecisaoExcecao d;
    const QString& m = info.mensagem;
    switch (info.classe) {
    case InfoExcecao::Classe::Firebird: {
        // A connection that is gone is reopened, whatever code the engine chose.
        if (info.conexaoPerdida || m.toUpper().contains(QLatin1String("UNABLE TO COMPLETE"))) {
            d.caixas << caixa(textoFalhaConexao(m));
            d.falhaConexao = true;
            d.mostraParametros = true;
            return d;
        }
        // An engine error can carry several codes. They are tried in the order received, and the
        // first one the table knows gives the single box, even if a later code is known too.
        for (long codigo : info.codigos) {
            if (auto texto = MensagemErroInterbase(codigo, m)) {
                // the conflict with another station keeps the engine's text below, for support
                if (codigo == fb::isc::update_conflict)
                    *texto += kDescricaoProblema + m;
                d.caixas << caixa(*texto);
                return d;
            }
        }
        // the other everyday failures (a lock, a refused right, a file in use or missing...):
        // explained, with the engine's text below
        if (auto texto = MensagemFalhaComum(m, info.codigos)) {
            d.caixas << caixa(*texto);
            return d;
        }
        d.caixas << MensagemGeral(m, &d.falhaConexao);
        d.mostraParametros = d.falhaConexao;
        return d;
    }
    case InfoExcecao::Classe::BancoDados:
        // An empty message yields no value here, and the decision then has no box.
        if (auto c = MensagemBancoDados(m, &d.falhaConexao))
            d.caixas << *c;
        d.mostraParametros = d.falhaConexao;
        return d;
    case InfoExcecao::Classe::Conversao:
        // The original text is appended, since it is what can tell the user which value was
        // refused. This class never leads to reopening the connection.
        d.caixas << caixa(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da "
                                         "faixa permitida! O seguinte Erro Ocorreu:")
                          + m);
        return d;
    case InfoExcecao::Classe::Outra:
        d.caixas << MensagemGeral(m, &d.falhaConexao);
        d.mostraParametros = d.falhaConexao;
        return d;
    }
    return d;
}

// Posicao is 1-based, as posicao in DecideErroGravacao returns it. The cut keeps the double quote
// itself: from the F in a constraint named "FK_ITEM" the result is a line break followed by
// FK_ITEM and its closing quote. Without a quote further on, the whole rest of the text is
// returned.
QString ExtraiAteAspas(int Posicao, const QString& Texto)
{
    QString resto = copia(Texto, Posicao, Texto.size());
    const qsizetype a = resto.indexOf(u'"');
    if (a >= 0)
        resto.truncate(a + 1);
    return QStringLiteral("\n") + resto;
}

// --- connection ---------------------------------------------------------------

void DefineConexaoPrincipalExcecao(ConexaoPrincipalInfo info)
{
    g_conexao = std::move(info);
}

void LimpaConexaoPrincipalExcecao()
{
    // Drops the registered callbacks, so an exception handled afterwards shows its message but no
    // longer calls into the connection.
    g_conexao = ConexaoPrincipalInfo();
}

void DefineContatoSuporte(const QString& contato)
{
    g_contatoSuporte = contato;
}

// Makes the list of connection parameters fit to show, one per line. With user ANA the entry
// "User_Name=ANA" becomes "User_Name=***********".
QString ParametrosMascarados(const QStringList& parametros, const QString& usuario, const QString& senha)
{
    QStringList linhas;
    // Each entry is a copy, so masking leaves the caller's list as it was.
    for (QString p : parametros) {
        // the value of a password entry never shows, even when it differs from the login's
        const qsizetype igual = p.indexOf(u'=');
        // Requires a name before the equals sign. An entry without one goes straight to the
        // replacements below.
        if (igual > 0) {
            const QString nome = p.left(igual).trimmed().toLower();
            if (nome == QLatin1String("password") || nome == QLatin1String("senha") || nome == QLatin1String("pwd"))
                p = p.left(igual + 1) + kMascara;
        }
        // The password is replaced before the user name because it may contain it: with user ANA
        // and password ANA77, the other order would leave the 77 readable. The tests for empty
        // values are needed because an empty search text matches at each position and would
        // scatter the mask through the entry.
        if (!senha.isEmpty())
            p.replace(senha, kMascara);
        if (!usuario.isEmpty())
            p.replace(usuario, kMascara);
        linhas << p;
    }
    return linhas.join(u'\r');
}

namespace {

void mostra(const CaixaErro& c)
{
    // Both TrataExcecao and TrataErroGravacao come through here. The box has just an OK button, so
    // there is no answer to pass back.
    MostraCaixa(c.texto, c.titulo, c.tipo, MsgBotao::OK, c.semDono);
}

} // namespace

// Nothing may escape from a handler of last resort, so the whole body sits in a try block. The
// order is the message first, then the masked parameters, then the attempt to reopen.
void TrataExcecao(std::exception_ptr e)
{
    try {
        const DecisaoExcecao d = DecideExcecao(ClassificaExcecao(e));
        for (const CaixaErro& c : d.caixas)
            mostra(c);
        // Ordinary errors end here, and so do connection failures while no reabre callback is
        // registered.
        if (!d.falhaConexao || !g_conexao.reabre)
            return;
        if (d.mostraParametros && g_conexao.parametros) {
            // User and password are handed over so that they can be masked wherever they occur in
            // the parameters. A callback that is not set counts as an empty text, which
            // ParametrosMascarados skips.
            const QString texto
                = ParametrosMascarados(g_conexao.parametros(), g_conexao.usuario ? g_conexao.usuario() : QString(),
                                       g_conexao.senha ? g_conexao.senha() : QString());
            mostra(caixa(texto));
        }
        try {
            // Tried once per exception, with no loop. A failure is caught right here so that it
            // gets its own box instead of the bare log line of the outer handler.
            g_conexao.reabre();
        } catch (...) {
            // Reopening failed too: say so once and leave the next try to the user.
            const InfoExcecao info = ClassificaExcecao(std::current_exception());
            mostra(caixa(textoFalhaConexao(info.mensagem)));
        }
    } catch (...) {
        // Showing the message failed as well, so the log is all that remains.
        qWarning() << "falha ao exibir a mensagem de erro";
    }
}

// --- save errors ------------------------------------------------------------------

namespace {

// One unit of work on a connection of its own to the exercise database, in the open partition,
// closed afterwards.
template <typename F>
auto naConexaoPropria(const std::function<fb::ConnectParams()>& parametros, const std::function<int()>& particao, F&& f)
{
    // A separate attachment keeps these queries out of the transaction whose save has just failed.
    // The parameters are asked for on each call, so a changed configuration takes effect without
    // registering again.
    fb::Attachment conexao(parametros());
    // The inner scope makes the TFDConnection end before the attachment it uses is detached, while
    // the result is carried out in r.
    auto r = [&] {
        orvek::app::TFDConnection c(conexao);
        // Without a particao callback the partition is set to -1.
        c.setParticao(particao ? particao() : -1);
        return c.emTrabalho(std::forward<F>(f));
    }();
    conexao.detach();
    return r;
}

} // namespace

void DefineConsultaGravacao(ConsultaGravacao consulta)
{
    g_consulta = std::move(consulta);
}

void LimpaConsultaGravacao()
{
    g_consulta = ConsultaGravacao();
}

ConsultaGravacao ConsultaGravacaoFirebird(std::function<fb::ConnectParams()> parametros, std::function<int()> particao)
{
    ConsultaGravacao c;
    // Captures copies, because both functions are needed again below, where they are moved. The
    // lambda must therefore be created before the call to BloqueioDaParticao.
    c.parametroConfig = [parametros, particao](const QString& modulo, const QString& parametro) -> QString {
        return naConexaoPropria(parametros, particao, [&](orvek::app::UnidadeTrabalho& u) {
            // The value is trimmed because DecideErroGravacao compares it exactly with "N" and
            // "ME", and padding blanks would defeat that.
            return u
                .valor(QStringLiteral("SELECT A.VALOR FROM CONFIG_ZEVA A WHERE A.MODULO = ? AND A.PARAMETRO = ?"),
                       {modulo, parametro})
                .toStringOrEmpty()
                .trimmed();
        });
    };
    c.bloqueioBanco = BloqueioDaParticao(std::move(parametros), std::move(particao));
    return c;
}

std::function<QStringList()> BloqueioDaParticao(std::function<fb::ConnectParams()> parametros, std::function<int()> particao)
{
    // The returned function owns both callbacks and opens its own connection on each call, so it
    // can be kept and called long after this returns. A failure to connect or to read passes to
    // whoever calls it.
    return [parametros = std::move(parametros), particao = std::move(particao)]() -> QStringList {
        return naConexaoPropria(parametros, particao, [](orvek::app::UnidadeTrabalho& u) {
            // The first row alone counts. The result has three texts in the order of the columns,
            // and DecideErroGravacao reads them by index.
            const QList<QList<fb::Value>> l = u.linhas(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
            // No row gives three empty texts, which are read as a database that is not blocked.
            if (l.isEmpty())
                return QStringList{QString(), QString(), QString()};
            return QStringList{l.first().at(0).toStringOrEmpty(), l.first().at(1).toStringOrEmpty(),
                               l.first().at(2).toStringOrEmpty()};
        });
    };
}

// Collects the boxes for a failed save from its text. Unlike the tables above, the numbered tests
// do not exclude one another: a text with both DEADLOCK and FK_ gives two boxes, in that order.
// mostrou records whether any of them applied, and if none did, the general box is added at the
// end.
QList<CaixaErro> DecideErroGravacao(const QString& M)
{
    QList<CaixaErro> caixas;
    // Tests look in the upper-case copy, so the markers below must be written in capitals.
    const QString U = M.toUpper();
    const QString erro = QStringLiteral("Erro");
    auto erroSemDono = [&](const QString& texto) { return caixa(texto, erro, MsgTipo::Erro, true); };
    // positions in M of the markers found in U (ASCII markers: same position)
    auto posicao = [&](const char* marcador) { return int(pos1(QLatin1String(marcador), M, Qt::CaseInsensitive)); };
    bool mostrou = false;

    // A character the database cannot store, named by the dataset layer: the message says it all.
    if (M.startsWith(QStringLiteral("O caractere \"")) && M.contains(QStringLiteral("não pode ser gravado"))) {
        // Returns at once, so that words inside the refused text cannot set off further boxes.
        caixas << caixa(M, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return caixas;
    }

    // 1. unique detail key of payment discounts, explained when the discount
    // balance is kept by the revenue detail
    if (U.contains(QLatin1String("UNQ1_DESCON_DETALHE")) && U.contains(QLatin1String("_RECEIT_DESCON_DETALHE"))
        && U.contains(QLatin1String("_DESCSUB")) && U.contains(QLatin1String("_SUBORD"))) {
        // Reading the parameters goes to the database and may fail. An error is swallowed here
        // because it must not take the place of the save error being explained.
        try {
            if (g_consulta.parametroConfig) {
                const QString detalhe
                    = g_consulta.parametroConfig(QStringLiteral("DADIRE"), QStringLiteral("RECEITA_DETALHE"));
                const QString ctaPag = g_consulta.parametroConfig(QStringLiteral("DADIRE"), QStringLiteral("CTA_PAG_DESCO"));
                // The explanation fits these settings alone. With others mostrou stays false, and
                // the later tests or the general box take over.
                if (detalhe == QLatin1String("N") || detalhe == QLatin1String("ME") || ctaPag == QLatin1String("N")) {
                    caixas << caixa(
                        QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\r"
                                       "Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto "
                                       "pelo Detalhamento da Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta "
                                       "Corrente igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação ocorre "
                                       "independente do Detalhamento da Conta Corrente possuir data de encerramento. \r\r"
                                       "Descrição do problema: \r")
                            + M,
                        QStringLiteral("Atenção"), MsgTipo::Aviso);
                    mostrou = true;
                }
            }
        } catch (...) {
            // unreadable parameters: this explanation is left out
        }
    }
    // 2.
    if (U.contains(QLatin1String("DEADLOCK"))) {
        caixas << caixa(kConflitoTransacao + kDescricaoProblema + M, QStringLiteral("Atenção"), MsgTipo::Aviso);
        mostrou = true;
    }
    // 3.
    if (U.contains(QLatin1String("VALOR_MENOR_ANULADO"))) {
        caixas << erroSemDono(
            QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                           "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r Checagem:")
            + ExtraiAteAspas(posicao("VALOR_MENOR_ANULADO"), M));
        mostrou = true;
    }
    // 4.
    if (U.contains(QLatin1String("FK_"))) {
        caixas << erroSemDono(
            QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está "
                           "tentando alterar ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:")
            + ExtraiAteAspas(posicao("FK_"), M));
        mostrou = true;
    }
    // 5.
    if (U.contains(QLatin1String("UNIQUE INDEX")) || U.contains(QLatin1String("PK_"))) {
        // The whole upper-case text is appended here, not a name cut out of it.
        caixas << erroSemDono(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação "
                                             "será cancelada.\r")
                              + U);
        mostrou = true;
    }
    // 6.
    if (U.contains(QLatin1String("MUST HAVE A VALUE"))) {
        caixas << erroSemDono(
            QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"));
        mostrou = true;
    }
    // 7.
    if (U.contains(QLatin1String("COLUMN UNKNOWN"))) {
        caixas << erroSemDono(QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar "
                                             "Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio "
                                             "Anterior\r\rErro Campo Não Encontrado:")
                              + U);
        mostrou = true;
    }
    // 8. database blocked for maintenance
    if (U.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
        || U.contains(QStringLiteral("FALHA CATASTRÓFICA"))) {
        try {
            // A query that was never registered is turned into an exception, so that it ends in
            // the same handler as one that fails. Both leave mostrou as it was, and the general
            // box appears if nothing else applied.
            if (!g_consulta.bloqueioBanco)
                throw std::runtime_error("sem acesso ao banco");
            const QStringList b = g_consulta.bloqueioBanco();
            // value returns an empty text for an index beyond the list, so a shorter answer does
            // no harm.
            const QString banco = b.value(0), nome = b.value(1), msg = b.value(2);
            // With "S" the box names who blocked the database and quotes that person's message.
            // With anything else, such as a block already lifted when the query ran, the original
            // text is shown alone.
            if (banco == QLatin1String("S"))
                caixas << erroSemDono(QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                                                     "manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo "
                                                     "bloqueio: ")
                                      + nome + u'\r' + QStringLiteral("Mensagem do usuário: ") + msg + QStringLiteral("\r\r")
                                      + QStringLiteral("Erro:") + M);
            else
                caixas << erroSemDono(M);
            // Set after the query has returned and its box has been added, so a failure on the way
            // does not suppress the general box.
            mostrou = true;
        } catch (...) {
            // not handled: the general text below applies
        }
    }
    // 9.
    if (!mostrou)
        caixas << erroSemDono(QStringLiteral("Ocorreram Problemas...\r") + MensagemFalhaComum(M).value_or(M));
    // The list has at least one box, since each test that sets mostrou has added one and the
    // general box covers the rest.
    return caixas;
}

bool TrataErroGravacao(const QString& Mensagem)
{
    // The boxes appear one after another in the order decided.
    for (const CaixaErro& c : DecideErroGravacao(Mensagem))
        mostra(c);
    // True for every text, because DecideErroGravacao always finds something to show.
    return true;
}

bool ErroConflitoOuConexao(const std::exception& e)
{
    // The pointer form of the cast gives null for an exception that is not an engine error, and
    // the answer is then false.
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    return f
           && (f->isConnectionLost() || f->has(fb::isc::lock_conflict) || f->has(fb::isc::deadlock)
               || f->has(fb::isc::update_conflict));
}

bool ErroObjetoAusente(const std::exception& e)
{
    const auto* f = dynamic_cast<const fb::Error*>(&e);
    // The exclusions come before the codes because one error can carry several. If a code for an
    // unknown table arrives together with no_priv, the object may well exist and just be out of
    // reach, so the answer is false and the caller does not pass over it.
    if (!f || ErroConflitoOuConexao(e) || f->has(fb::isc::no_priv))
        return false;
    // Codes of the engine's iberror.h: unknown column, table and procedure in a statement, and a
    // table, column or trigger that a metadata change does not find.
    static const long ausentes[]
        = {335544578L, 335544580L, 335544581L, 336397206L, 336068849L, 336068784L, 336068748L, 336068755L};
    // One matching code is enough, whatever other codes come with it.
    for (long c : ausentes)
        if (f->has(c))
            return true;
    return false;
}
