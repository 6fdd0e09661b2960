/*
 * Checks how exceptions and failed-save texts turn into Portuguese message boxes. Hand-made
 * messages and engine codes go straight to the tables and to the two decision functions, and the
 * boxes returned are compared by text, caption and icon. The ErrosDoBanco fixture then feeds the
 * same functions with errors raised by a temporary Firebird database, so the hand-made wordings
 * are matched against real ones. The functions that show boxes run under a MensagemRecorder.
 * Lookups and the main connection are installed as process-wide hooks whose lambdas often capture
 * a test's locals by reference, so a test that installs one has to clear it before those locals
 * die.
 */
#include "app/shared/excecao.h"

#include "app/shared/erros.h"
#include "support/mensagensteste.h"
#include "support/bancofbteste.h"
#include "platform/fb/error.h"
#include "platform/fb/statement.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_excecao {

namespace {

// Wraps an exception object as the event loop would hand it over. make_exception_ptr copies it
// with the static type of the argument, so the concrete class has to be passed: through a base
// reference the copy would be sliced and classified as the base.
InfoExcecao infoDe(auto&& excecao)
{
    return ClassificaExcecao(std::make_exception_ptr(excecao));
}

// --- the database-message table --------------------------------------------------

struct CasoBanco
{
    const char* mensagem;
    QString esperado; // "" = nothing shown
    QString titulo = "Atenção";
    MsgTipo tipo = MsgTipo::Informacao;
};

// Runs one message per row of the database table. Some rows compare the whole text and others a
// part of it: "Key violation" alone gives the warning box, while "Key violation on table X" gives
// the primary-key text with the original message after it. A text that no row knows comes back
// unchanged, and an empty one gives no box.
TEST(MensagemBancoDados, TabelaDeMensagens)
{
    const CasoBanco casos[] = {
        {"CdsCliente: Field 'NOME' not found",
         "O Campo \"NOME\" não foi encontrado na tabela CdsCliente!! \rAtualize a estrutura dos arquivos!!!\r"
         "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
         "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" pelo "
         "\"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.",
         "ERRO DE ESTRUTURA"},
        // no apostrophe after the name: the rest of the text, never past its end
        {"Cds: Field 'NOME not found", QString(), "ERRO DE ESTRUTURA"},
        {"Key violation", "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção", MsgTipo::Aviso},
        {"Key violation on table X", "Violação de chave primária! Código já existe! Verifique! \rKey violation on table X"},
        {"Master has detail records. Cannot delete or modify.",
         "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e tente novamente..."},
        {"'31/02/2025' is not a valid date", "Data inválida, favor redigitá-la."},
        {"Field 'NOME' must have a value", "O Campo 'NOME' deve ser preenchido!!"},
        {"Record/Key deleted", "Este registro foi excluído por outro usuário!!"},
        {"Record/Key deleted.", "Record/Key deleted."}, // "equals" rows compare the whole text
        {"Cannot perform this operation on a closed dataset", "Um Arquivo utilizado por esta janela não está Aberto!!"},
        {"Table does not exist. File: ZOVEV_X.DB", "O Arquivo não existe. -> ZOVEV_X.DB"},
        {"CdsLei: Dataset not in edit or insert mode", "O Arquivo não está em modo edição ou inserção!!"},
        {"Cannot perform this operation on an empty dataset", "Operação inválida em uma tabela vazia!!"},
        {"'1,2,3' is not a valid floating point value", "Número inválido favor redigitá-lo!"},
        {"150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
         "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar entre  <0>  e  <100%>"},
        {"Unable to complete network request to host \"srv\"", "FALHA DE CONEXÃO. TENTE NOVAMENTE!!"},
        {"qualquer outra coisa", "qualquer outra coisa"},
        {"", QString()},
    };
    for (const CasoBanco& c : casos) {
        // The flag pointer is left at its null default, so the network row also covers a caller
        // that does not ask about the connection.
        const auto r = MensagemBancoDados(c.mensagem);
        // An empty expected text has two meanings. With the default caption it means that no box
        // may come back; with "ERRO DE ESTRUTURA" a box is required, but the loop checks just its
        // caption and icon.
        if (c.esperado.isEmpty() && c.titulo != "ERRO DE ESTRUTURA") {
            EXPECT_FALSE(r.has_value()) << c.mensagem;
            // Needed before the checks below, which dereference the optional.
            continue;
        }
        // Fatal on purpose: the lines after it read through r, which is undefined for an empty
        // optional.
        ASSERT_TRUE(r.has_value()) << c.mensagem;
        if (!c.esperado.isEmpty()) {
            EXPECT_EQ(r->texto, c.esperado) << c.mensagem;
        }
        EXPECT_EQ(r->titulo, c.titulo) << c.mensagem;
        EXPECT_EQ(r->tipo, c.tipo) << c.mensagem;
    }
    // Completes the row whose text was left unchecked: with no closing apostrophe the field name
    // becomes what follows the opening one, here "NOME not found".
    EXPECT_TRUE(MensagemBancoDados("Cds: Field 'NOME not found")->texto.startsWith("O Campo \"NOME not found\""));
}

TEST(MensagemGeral, NomesDeTabelaECampoDaMensagemDoBanco)
{
    const QString tabela
        = MensagemGeral("Dynamic SQL Error\nSQL error code = -204\nTable unknown\nZOVEV_LEI\nAt line 1, column 15").texto;
    EXPECT_TRUE(tabela.startsWith("A Tabela \"ZOVEV_LEI\" não foi encontrada no banco de dados !! \r"))
        << tabela.toStdString();
    EXPECT_TRUE(MensagemGeral("Table unknown ZOVEV_X").texto.startsWith("A Tabela \"ZOVEV_X\"")); // no line feed: the rest
    EXPECT_EQ(MensagemGeral("Table unknown ZOVEV_X").titulo, "ERRO DE ESTRUTURA");

    const QString campo
        = MensagemGeral("Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nNOMEX\nAt line 1, column 8").texto;
    EXPECT_TRUE(campo.startsWith("O Campo \"NOMEX\" não foi encontrado na tabela !! \r")) << campo.toStdString();

    // Starts false, so the check below proves that the function wrote to it.
    bool conexao = false;
    EXPECT_EQ(MensagemGeral("unable to complete network request", &conexao).texto,
              QString::fromUtf8("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
    EXPECT_TRUE(conexao);
    // An unlisted text gets a fixed lead-in here, unlike in MensagemBancoDados, which hands it
    // back as it is.
    EXPECT_EQ(MensagemGeral("disco cheio").texto, "O seguinte erro ocorreu...\rErro:disco cheio");
}

// Three outcomes: a fixed text that drops the message (the "m" is gone), a text with the message
// appended ("EX_X", and "m" after "Internal ERROR."), and nothing for an unlisted code, which
// leaves DecideExcecao free to try the message text.
TEST(MensagemErroInterbase, CodigosDaTabela)
{
    EXPECT_EQ(MensagemErroInterbase(335544665, "m"),
              QString::fromUtf8("Chave Primária já existente. Regitro não pode ser duplicado"));
    EXPECT_EQ(MensagemErroInterbase(335544517, "EX_X"), QString::fromUtf8("Exceção encontrata no banco de dados. EX_X"));
    EXPECT_EQ(MensagemErroInterbase(335544402, "m"), "Internal ERROR. m");
    EXPECT_FALSE(MensagemErroInterbase(335544569, "m").has_value());
}

// --- the handler's decision ---------------------------------------------------------

TEST(DecideExcecao, ConversaoEOutras)
{
    // A conversion error keeps its own message, placed after a fixed explanation. The class alone
    // chooses this path, since the text holds no engine wording.
    auto d = DecideExcecao(infoDe(ErroConversao("'ab' não é um valor inteiro válido")));
    // The size is asserted before every index into the list, because reading past the end of a
    // QList is undefined.
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_EQ(d.caixas[0].texto,
              QString::fromUtf8("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                                "permitida! O seguinte Erro Ocorreu:'ab' não é um valor inteiro válido"));
    EXPECT_FALSE(d.falhaConexao);

    // A plain runtime_error falls into the class Outra. Its Portuguese text is not among the words
    // MensagemFalhaComum recognises, so the general table answers.
    d = DecideExcecao(infoDe(std::runtime_error("arquivo em uso")));
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_EQ(d.caixas[0].texto, "O seguinte erro ocorreu...\rErro:arquivo em uso");

    d = DecideExcecao(infoDe(ErroBancoDados("")));
    EXPECT_TRUE(d.caixas.isEmpty()); // an empty database message shows nothing

    // The same text as a row of the database table, this time arriving through the exception's
    // class, which shows that ErroBancoDados is sent to that table and not to the general one.
    d = DecideExcecao(infoDe(ErroBancoDados("CdsLei: Dataset not in edit or insert mode")));
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_EQ(d.caixas[0].texto, QString::fromUtf8("O Arquivo não está em modo edição ou inserção!!"));
}

// An engine error is looked up by its codes first and by its text afterwards. In the first case
// none of the three codes gives an answer, and the field name NOMEX is cut from the line after
// "Column unknown".
TEST(DecideExcecao, ErroFirebirdPorCodigo)
{
    // a code the table does not list falls to the general table
    auto d = DecideExcecao(infoDe(fb::Error({335544569, 335544436, 335544578}, -206,
                                            "Dynamic SQL Error\nSQL error code = -206\nColumn unknown\nNOMEX")));
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_TRUE(d.caixas[0].texto.startsWith("O Campo \"NOMEX\""));
    EXPECT_EQ(d.caixas[0].titulo, "ERRO DE ESTRUTURA");

    // the first listed code of the status answers (update conflict after lock conflict)
    d = DecideExcecao(
        infoDe(fb::Error({fb::isc::lock_conflict, fb::isc::deadlock, fb::isc::update_conflict}, -913,
                         "lock conflict on no wait transaction\ndeadlock\nupdate conflicts with concurrent update")));
    ASSERT_EQ(d.caixas.size(), 1);
    // The answer belongs to update_conflict, the third code: the two before it do not end the
    // search. The engine's text follows the description label with its own line feeds.
    EXPECT_EQ(d.caixas[0].texto,
              QString::fromUtf8("A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
                                "atualizado por outro Usuário\r\rDescrição do problema: \rlock conflict on no wait transaction\n"
                                "deadlock\nupdate conflicts with concurrent update"));
}

// The everyday failures of the engine and of the system: a Portuguese explanation first, the
// original text below it for support; by the engine's codes or by the words of the message.
TEST(DecideExcecao, FalhasComunsEmPortuguesComOTextoOriginal)
{
    // Joins the explanation to the original text. The boxes break lines with \r while the engine's
    // text keeps its \n, and the comparisons below are exact, so the two must not be unified.
    const QString descricao = QString::fromUtf8("\r\rDescrição do problema: \r");
    const QString registroEmUso = QString::fromUtf8(
        "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde.");
    const QString conflito = QString::fromUtf8(
        "Ocorreram Problemas com conflito de transação! \r\rTente novamente! Se persistir o problema entre em contato com "
        "seu representante ou suporte técnico, informando o problema abaixo.");
    const QString bloqueado = QString::fromUtf8(
        "O arquivo está bloqueado, em uso por outro programa ou usuário.\r\rFeche o programa que o utiliza e tente novamente.");
    const QString permissao = QString::fromUtf8(
        "Sem permissão de acesso ao arquivo ou ao banco de dados.\r\rVerifique as permissões ou contate o administrador.");
    const QString naoEncontrado
        = QString::fromUtf8("Arquivo ou pasta não encontrado.\r\rVerifique se o caminho informado existe.");
    const QString discoCheio = QString::fromUtf8("Não há espaço livre no disco.\r\rLibere espaço no disco e tente novamente.");
    const QString conexao
        = QString::fromUtf8("A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e tente novamente.");
    // Holds an already classified exception, so each row passes through ClassificaExcecao as well,
    // and info.mensagem supplies the original text expected at the end of the box.
    struct Caso
    {
        const char* nome;
        InfoExcecao info;
        QString explicacao;
    };
    // The rows fix which sign wins. lock_conflict together with deadlock means a record in use,
    // while deadlock alone is a transaction conflict. io_error says too little by itself: with
    // already_opened the file is locked, and without it the words "No such file or directory"
    // decide. The rows marked (system) carry no codes, so they are recognised by words alone, and
    // the one raised as ErroBancoDados shows that these failures are explained for that class too
    // instead of being returned as raw text.
    const Caso casos[] = {
        {"lock conflict",
         infoDe(fb::Error({fb::isc::lock_conflict, fb::isc::deadlock}, -913, "lock conflict on no wait transaction\ndeadlock")),
         registroEmUso},
        {"deadlock", infoDe(fb::Error({fb::isc::deadlock}, -913, "deadlock")), conflito},
        {"file locked",
         infoDe(fb::Error({fb::isc::io_error, fb::isc::already_opened}, -902,
                          "I/O error during \"lock\" operation for file \"/dados/ZEVA2026.FDB\"\n"
                          "-Database already opened with engine instance, incompatible with current")),
         bloqueado},
        {"no permission", infoDe(fb::Error({fb::isc::no_priv}, -551, "no permission for SELECT access to TABLE ZOVEV_LEI")),
         permissao},
        {"file not found (engine)",
         infoDe(fb::Error({fb::isc::io_error}, -902,
                          "I/O error during \"open\" operation for file \"/dados/ZEVA2025.FDB\"\n"
                          "-Error while trying to open file\n-No such file or directory")),
         naoEncontrado},
        {"permission denied (system)", infoDe(std::runtime_error("/dados/ARQ2026: Permission denied")), permissao},
        {"file not found (system)",
         infoDe(ErroBancoDados("Não foi possível abrir o arquivo \"/aplic/LEI.XML\": No such file or directory")),
         naoEncontrado},
        {"disk full (system)", infoDe(std::runtime_error("write failed: No space left on device")), discoCheio},
        {"connection lost (system)", infoDe(std::runtime_error("Error reading data from the connection.")), conexao},
    };
    for (const Caso& c : casos) {
        const DecisaoExcecao d = DecideExcecao(c.info);
        ASSERT_EQ(d.caixas.size(), 1) << c.nome;
        // A lost connection is said in the program's words alone (the engine's text goes to the log).
        EXPECT_EQ(d.caixas[0].texto, c.explicacao == conexao ? conexao : c.explicacao + descricao + c.info.mensagem) << c.nome;
        EXPECT_EQ(d.caixas[0].titulo, QString::fromUtf8("Atenção")) << c.nome;
    }

    // an update conflict keeps the code table's words, the engine's text below them
    const QString m = QStringLiteral("deadlock\nupdate conflicts with concurrent update\nconcurrent transaction number is 57");
    // deadlock comes first in this list, yet the box is the one for update_conflict. The same
    // deadlock without the second code gives the transaction-conflict text in the rows above.
    const DecisaoExcecao d = DecideExcecao(infoDe(fb::Error({fb::isc::deadlock, fb::isc::update_conflict}, -913, m)));
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_EQ(d.caixas[0].texto,
              QString::fromUtf8("A atualização atual conflita com outro processo na rede\rO Registro pode estar "
                                "sendo atualizado por outro Usuário")
                  + descricao + m);

    // the same failures in a save's error text
    EXPECT_EQ(DecideErroGravacao("Error writing data to the connection.").value(0).texto,
              QStringLiteral("Ocorreram Problemas...\r") + conexao);
    // In a save error the explanation stands behind "Ocorreram Problemas...". value(0) yields a
    // default box when the list is empty, so a missing box fails the comparison instead of reading
    // out of range.
    EXPECT_EQ(DecideErroGravacao("Error while trying to write to file\nNo space left on device").value(0).texto,
              QStringLiteral("Ocorreram Problemas...\r") + discoCheio + descricao
                  + "Error while trying to write to file\nNo space left on device");
    // anything else stays as it was
    EXPECT_FALSE(MensagemFalhaComum("arquivo em uso").has_value());
}

// --- save errors --------------------------------------------------------------------

TEST(ErroGravacao, CadaTesteQueCasaMostraSuaCaixa)
{
    // The last row depends on no lookup being installed. One left over from another test could
    // answer the lock check and change the expected box.
    LimpaConsultaGravacao();
    // Names are cut from the message up to and including the next double quote: the constraint
    // FK_LEI_TIPO comes out with its closing quote, and VALOR_MENOR_ANULADO with the blank and the
    // quote that opens the exception's text. "FK_A violates PK_B" matches two tests and gives two
    // boxes, foreign key first; the second one shows the message in capitals.
    struct
    {
        QString mensagem;
        QStringList inicios; // each box's start, in order
    } casos[] = {
        {"deadlock\nupdate conflicts with concurrent update",
         {"Ocorreram Problemas com conflito de transação! \r\rTente novamente!"}},
        {"violation of FOREIGN KEY constraint \"FK_LEI_TIPO\" on table \"ZOVEV_LEI\"",
         {"Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\r"
          "A Operação será cancelada.\r\r Erro de chave estrangeira:\nFK_LEI_TIPO\""}},
        {"FK_A violates PK_B",
         {"Atenção!!! \r\rExistem Registros", "Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\r"
                                              "A Operação será cancelada.\rFK_A VIOLATES PK_B"}},
        {"attempt to store duplicate value in unique index \"IX\"", {"Atenção!!! \r\rViolação de Chave Primária!"}},
        {"Field 'X' must have a value", {"Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"}},
        {"Column unknown\nNOMEX", {"Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados"}},
        {"exception VALOR_MENOR_ANULADO \"Valor menor que o anulado\" at trigger",
         {"Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
          "anulação! \rA Operação será cancelada.\r\r Checagem:\nVALOR_MENOR_ANULADO \""}},
        {"algo desconhecido", {"Ocorreram Problemas...\ralgo desconhecido"}},
        // the block check cannot read the database: not handled, the general text applies
        {"Operação não permitida, banco de dados bloqueado!", {"Ocorreram Problemas...\rOperação não permitida"}},
    };
    for (const auto& c : casos) {
        const QList<CaixaErro> caixas = DecideErroGravacao(c.mensagem);
        // The count is compared as well as the starts, so an extra box fails the case, and the
        // loop below can index both lists with the same i.
        ASSERT_EQ(caixas.size(), c.inicios.size()) << c.mensagem.toStdString();
        for (int i = 0; i < caixas.size(); ++i)
            EXPECT_TRUE(caixas[i].texto.startsWith(c.inicios[i]))
                << c.mensagem.toStdString() << " -> " << caixas[i].texto.toStdString();
    }
    // deadlock is captioned "Atenção" with the warning icon; the others "Erro", without owner
    EXPECT_EQ(DecideErroGravacao("deadlock")[0],
              (CaixaErro{DecideErroGravacao("deadlock")[0].texto, "Atenção", MsgTipo::Aviso, false}));
    const CaixaErro fk = DecideErroGravacao("FK_X")[0];
    EXPECT_EQ(fk.titulo, "Erro");
    EXPECT_EQ(fk.tipo, MsgTipo::Erro);
    EXPECT_TRUE(fk.semDono);
}

// The lock lookup gives three strings: the flag, who locked and that user's message. "S" builds
// the maintenance box from them. "N" gives a box with the error text alone, without the "Ocorreram
// Problemas..." that appears when the lookup cannot be made. The messages differ in case, so the
// match has to ignore it, accented letters included, while the box repeats the text as it was
// received.
TEST(ErroGravacao, BancoBloqueadoLeOBloqueio)
{
    ConsultaGravacao consulta;
    consulta.bloqueioBanco = [] { return QStringList{"S", "JOAO", "Fechamento do mês"}; };
    DefineConsultaGravacao(consulta);
    auto caixas = DecideErroGravacao("FALHA CATASTRÓFICA no banco");
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].texto,
              QString::fromUtf8("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                                "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: JOAO\r"
                                "Mensagem do usuário: Fechamento do mês\r\rErro:FALHA CATASTRÓFICA no banco"));
    // DefineConsultaGravacao takes its argument by value, so changing this local does not touch
    // the installed copy; it has to be installed again.
    consulta.bloqueioBanco = [] { return QStringList{"N", "", ""}; };
    DefineConsultaGravacao(consulta);
    caixas = DecideErroGravacao("falha catastrófica");
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].texto, QString::fromUtf8("falha catastrófica"));
    // The hook outlives the test unless it is cleared, and later tests would then get this answer
    // about the lock.
    LimpaConsultaGravacao();
}

// The constraint UNQ1_DESCON_DETALHE has a box of its own, shown when the configuration says that
// the revenue detail does not control the balance. Otherwise the general text applies: the words
// "PRIMARY or UNIQUE KEY" do not by themselves bring the primary-key box.
TEST(ErroGravacao, ChaveUnicaDeDetalhamentoDosDescontos)
{
    const QString m = "violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" on table "
                      "\"PAG_RECEIT_DESCON_DETALHE\" (CODIGO_DESCSUB, CODIGO_SUBORD)";
    ConsultaGravacao consulta;
    // Captured by reference, so assigning to it later changes what the installed lambda answers
    // without installing it again.
    QString detalhe = "N";
    // Every parameter other than RECEITA_DETALHE answers "S", so the two outcomes below differ
    // through this one value.
    consulta.parametroConfig
        = [&](const QString&, const QString& p) { return p == "RECEITA_DETALHE" ? detalhe : QString("S"); };
    DefineConsultaGravacao(consulta);
    auto caixas = DecideErroGravacao(m);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].texto.startsWith("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!"));
    // The start and the end are checked apart: the explanation in between is free to change, but
    // the full engine text must close the box.
    EXPECT_TRUE(caixas[0].texto.endsWith("Descrição do problema: \r" + m));
    EXPECT_EQ(caixas[0].tipo, MsgTipo::Aviso);

    detalhe = "S"; // not controlled by the revenue detail: only the general text
    caixas = DecideErroGravacao(m);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].texto.startsWith("Ocorreram Problemas...\r"));

    // The explicit return type is required: a body that just throws would be deduced as void,
    // which does not fit a std::function returning QString.
    consulta.parametroConfig = [](const QString&, const QString&) -> QString { throw std::runtime_error("sem banco"); };
    DefineConsultaGravacao(consulta);
    caixas = DecideErroGravacao(m);
    ASSERT_EQ(caixas.size(), 1); // the failed read is silent
    EXPECT_TRUE(caixas[0].texto.startsWith("Ocorreram Problemas...\r"));
    // Removes a lookup that throws, which the following tests would otherwise inherit.
    LimpaConsultaGravacao();
}

// The text that gives two boxes in DecideErroGravacao must also show two. The recorder has to
// exist before the call whose boxes it counts, and the caption and the missing owner are read back
// to prove that they reach the message box.
TEST(ErroGravacao, TrataErroGravacaoMostraERetornaVerdadeiro)
{
    MensagemRecorder rec;
    EXPECT_TRUE(TrataErroGravacao("FK_A violates PK_B"));
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_EQ(rec.at(0).titulo, "Erro");
    EXPECT_TRUE(rec.at(0).semDono);
}

// The position counts from 1: 3 in "abFK_X" skips "ab" and starts at the F. A position past the
// end, 50 in a text of 5 characters, gives just the line feed and no error.
TEST(ExtraiAteAspas, AteAAspaOuAoFim)
{
    EXPECT_EQ(ExtraiAteAspas(3, "abFK_X\" resto"), "\nFK_X\"");
    EXPECT_EQ(ExtraiAteAspas(3, "abFK_X sem aspa"), "\nFK_X sem aspa");
    EXPECT_EQ(ExtraiAteAspas(50, "curto"), "\n");
}

// Masking replaces the values wherever they occur, not just in their own entries: the free text of
// "Obs" loses the password too, and ZEVA2026.FDB becomes ***********2026.FDB because the user name
// is part of the file name.
TEST(ParametrosMascarados, UsuarioESenhaNuncaAparecem)
{
    const QString t = ParametrosMascarados(
        {"Database=srv:/dados/ZEVA2026.FDB", "User_Name=ZEVA", "Password=s3nh@", "Obs=ZEVA usa s3nh@"}, "ZEVA", "s3nh@");
    EXPECT_FALSE(t.contains("s3nh@"));
    // every occurrence of the login goes, even inside the path
    EXPECT_TRUE(t.contains("Database=srv:/dados/***********2026.FDB"));
    EXPECT_TRUE(t.contains("User_Name=***********"));
    EXPECT_TRUE(t.contains("Password=***********"));
    // The password entry is masked by its name as well: "outra" is hidden although the password
    // given to the function is "p".
    EXPECT_FALSE(ParametrosMascarados({"Password=outra"}, "u", "p").contains("outra"));
}

// --- real errors from a database --------------------------------------------------------

class ErrosDoBanco : public ::testing::Test
{
protected:
    // Builds a small database with one LEI row pointing to one TIPO row. Both have the code 1, and
    // the tests rely on that to provoke a duplicate key, a refused delete and a missing parent.
    void SetUp() override
    {
        fbtest::TempDatabaseOptions opcoes;
        // Without the schema the database has just the two tables created here. The missing-object
        // cases depend on it, among them the one that calls SET_CONTEXTO.
        opcoes.applySchema = false;
        m_db = std::make_unique<fbtest::TempDatabase>(opcoes);
        m_att = std::make_unique<fb::Attachment>(m_db->params());
        fb::Transaction tr(*m_att);
        tr.execute("CREATE TABLE TIPO (CODIGO INTEGER NOT NULL, CONSTRAINT PK_TIPO PRIMARY KEY (CODIGO))");
        tr.execute("CREATE TABLE LEI (CODIGO INTEGER NOT NULL, TIPO INTEGER, NUMERO VARCHAR(10),"
                   " CONSTRAINT PK_LEI PRIMARY KEY (CODIGO),"
                   " CONSTRAINT FK_LEI_TIPO FOREIGN KEY (TIPO) REFERENCES TIPO (CODIGO))");
        // The tables are committed before rows go in: Firebird does not let a transaction use a
        // table it has just created until the creation is committed.
        tr.commit();
        fb::Transaction dados(*m_att);
        dados.execute("INSERT INTO TIPO VALUES (1)");
        dados.execute("INSERT INTO LEI VALUES (1, 1, '10/2025')");
        dados.commit();
    }

    // Runs the statement and hands back what it raised.
    std::exception_ptr falha(const QString& sql)
    {
        // The commit is inside the try because an error may come up there and not in the
        // statement. The transaction is destroyed before the handler runs, so the caller receives
        // the error with no transaction left open.
        try {
            fb::Transaction tr(*m_att);
            tr.execute(sql);
            tr.commit();
        } catch (...) {
            // current_exception keeps the exception alive after the handler ends, so it can be
            // classified later.
            return std::current_exception();
        }
        // ADD_FAILURE and not FAIL, which returns without a value and cannot be used in a function
        // that returns one.
        ADD_FAILURE() << "no error from " << sql.toStdString();
        return nullptr;
    }

    QString mensagem(std::exception_ptr e) { return ClassificaExcecao(e).mensagem; }

    // Declared before the attachment because members are destroyed in reverse order: the
    // connection closes first and the database goes after it.
    std::unique_ptr<fbtest::TempDatabase> m_db;
    std::unique_ptr<fb::Attachment> m_att;
};

// The same engine error goes down both paths: the exception is translated by its code into a fixed
// text, and the save error, which receives the message alone, finds the constraint name in the
// wording.
TEST_F(ErrosDoBanco, ChavePrimariaDuplicada)
{
    // TIPO 1 exists, so the foreign key is satisfied and just the repeated code 1 can be refused.
    const auto e = falha("INSERT INTO LEI VALUES (1, 1, '11/2025')");
    const InfoExcecao info = ClassificaExcecao(e);
    EXPECT_EQ(info.classe, InfoExcecao::Classe::Firebird);
    const DecisaoExcecao d = DecideExcecao(info);
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_EQ(d.caixas[0].texto, QString::fromUtf8("Chave Primária já existente. Regitro não pode ser duplicado"));
    EXPECT_EQ(d.caixas[0].titulo, QString::fromUtf8("Atenção"));
    EXPECT_FALSE(d.falhaConexao);

    const QList<CaixaErro> gravacao = DecideErroGravacao(info.mensagem);
    ASSERT_EQ(gravacao.size(), 1) << info.mensagem.toStdString();
    EXPECT_TRUE(gravacao[0].texto.startsWith("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe..."));
    EXPECT_TRUE(gravacao[0].texto.contains("PK_LEI"));
}

TEST_F(ErrosDoBanco, ChaveEstrangeira)
{
    // Two opposite violations: the delete removes a TIPO that LEI 1 still uses, and the insert
    // points to a TIPO 99 that does not exist. The exception path has one text for both, and the
    // save path names the same constraint.
    for (const char* sql : {"DELETE FROM TIPO WHERE CODIGO = 1", "INSERT INTO LEI VALUES (2, 99, '12/2025')"}) {
        const InfoExcecao info = ClassificaExcecao(falha(sql));
        const DecisaoExcecao d = DecideExcecao(info);
        ASSERT_EQ(d.caixas.size(), 1) << sql;
        EXPECT_EQ(d.caixas[0].texto,
                  QString::fromUtf8("Este registro não pode ser excluído porque\rExistem outros que dependem dele e que "
                                    "não foram excluídos"));
        const QList<CaixaErro> gravacao = DecideErroGravacao(info.mensagem);
        ASSERT_EQ(gravacao.size(), 1) << info.mensagem.toStdString();
        EXPECT_TRUE(gravacao[0].texto.endsWith(" Erro de chave estrangeira:\nFK_LEI_TIPO\""))
            << gravacao[0].texto.toStdString();
    }
}

// Repeats the extraction of table and column names with the engine's own messages, so a difference
// in its line breaks would show here and not in the hand-made texts.
TEST_F(ErrosDoBanco, TabelaEColunaDesconhecidas)
{
    auto d = DecideExcecao(ClassificaExcecao(falha("SELECT * FROM ZOVEV_NAO_EXISTE")));
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_TRUE(d.caixas[0].texto.startsWith("A Tabela \"ZOVEV_NAO_EXISTE\" não foi encontrada"))
        << d.caixas[0].texto.toStdString();
    EXPECT_EQ(d.caixas[0].titulo, "ERRO DE ESTRUTURA");

    d = DecideExcecao(ClassificaExcecao(falha("SELECT NOMEX FROM LEI")));
    ASSERT_EQ(d.caixas.size(), 1);
    EXPECT_TRUE(d.caixas[0].texto.startsWith("O Campo \"NOMEX\" não foi encontrado na tabela"))
        << d.caixas[0].texto.toStdString();
}

// What a start-up correction may pass over: a missing table, column or procedure only.
TEST_F(ErrosDoBanco, OnlyAMissingObjectIsAMissingObject)
{
    // ErroObjetoAusente takes an exception and not a pointer to one, so the stored error is thrown
    // again and examined in the handler. There it still has its real type behind the
    // std::exception reference.
    const auto ausente = [&](const char* sql) {
        try {
            std::rethrow_exception(falha(QString::fromLatin1(sql)));
        } catch (const std::exception& e) {
            return ErroObjetoAusente(e);
        }
    };
    const struct
    {
        const char* sql;
        bool ausente;
    } casos[] = {
        {"SELECT * FROM ZOVEV_NAO_EXISTE", true},
        {"SELECT NOMEX FROM LEI", true},
        {"UPDATE LEI SET NOMEX = 1", true},
        {"EXECUTE PROCEDURE SET_CONTEXTO('_DB', '1')", true},
        {"ALTER TABLE ZOVEV_NAO_EXISTE ADD X INTEGER", true},
        {"INSERT INTO LEI VALUES (1, 1, '11/2025')", false}, // a refused row is no missing object
        {"DELETE FROM TIPO WHERE CODIGO = 1", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ausente(c.sql), c.ausente) << c.sql;

    // a row locked by another transaction: a conflict, never passed over
    fb::Transaction segura(*m_att);
    // Left uncommitted on purpose: the row stays locked while this transaction is open, and the
    // second connection updates the same row.
    segura.execute("UPDATE LEI SET NUMERO = '20/2025' WHERE CODIGO = 1");
    fb::Attachment outra(m_db->params());
    try {
        fb::Transaction tr(outra, fb::TransactionOptions{fb::Isolation::ReadCommitted, false, 0, false});
        tr.execute("UPDATE LEI SET NUMERO = '21/2025' WHERE CODIGO = 1");
        ADD_FAILURE() << "no lock conflict";
    } catch (const std::exception& e) {
        // The two predicates must disagree about a conflict. If it passed for a missing object, a
        // start-up correction would be skipped because another user held the row.
        EXPECT_FALSE(ErroObjetoAusente(e)) << e.what();
        EXPECT_TRUE(ErroConflitoOuConexao(e)) << e.what();
    }
    // The words alone do not count: a runtime_error with the text of a missing table is not an
    // engine error and is not passed over.
    EXPECT_FALSE(ErroObjetoAusente(std::runtime_error("Table unknown")));
}

// The main connection is cut from the server side (as an administrator or a
// restart would); the next statement fails, the handler reports the failure with
// the parameters masked and reattaches, and the connection works again.
TEST_F(ErrosDoBanco, ConexaoPerdidaMostraParametrosEReconecta)
{
    fb::ConnectParams params = m_db->params();
    // Has to be open before the delete below, which ends every attachment but the one that runs
    // it. The fixture's own connection does the cutting and so survives.
    auto principal = std::make_unique<fb::Attachment>(params);
    {
        fb::Transaction tr(*m_att);
        tr.execute("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION");
        tr.commit();
    }
    std::exception_ptr e;
    // Opening the transaction is inside the try too, since on a cut connection that may already be
    // the step that fails.
    try {
        fb::Transaction tr(*principal);
        tr.queryValue("SELECT COUNT(*) FROM LEI");
    } catch (...) {
        e = std::current_exception();
    }
    // An exception_ptr tests false when nothing was caught, that is, if the connection had
    // survived the cut.
    ASSERT_TRUE(e);
    const InfoExcecao info = ClassificaExcecao(e);
    EXPECT_TRUE(info.conexaoPerdida) << info.mensagem.toStdString();

    int reaberturas = 0;
    ConexaoPrincipalInfo conexao;
    conexao.parametros = [&]() -> QStringList {
        return QStringList{"Database=" + params.database, "User_Name=" + params.user, "Password=" + params.password};
    };
    conexao.usuario = [&] { return params.user; };
    conexao.senha = [&] { return params.password; };
    // Counts the attempts and replaces the dead attachment. The new one is built before the
    // assignment destroys the old, so a failed reopening would leave principal as it was.
    conexao.reabre = [&] {
        ++reaberturas;
        principal = std::make_unique<fb::Attachment>(params);
    };
    DefineConexaoPrincipalExcecao(conexao);
    MensagemRecorder rec;
    TrataExcecao(e);
    // Cleared right after the call because the lambdas refer to params, principal and the counter,
    // which end with this test.
    LimpaConexaoPrincipalExcecao();

    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_TRUE(rec.at(0).texto.startsWith("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
    EXPECT_TRUE(rec.at(1).texto.contains("Database=" + params.database));
    EXPECT_TRUE(rec.at(1).texto.contains("Password=***********"));
    // An empty password has to be skipped: QString::contains finds an empty string in any text, so
    // the check would fail without a leak.
    if (!params.password.isEmpty()) {
        EXPECT_FALSE(rec.at(1).texto.contains(params.password));
    }
    // One lost connection gives one reopening, and the query below runs on the attachment it
    // created. It counts the single LEI row committed in SetUp.
    EXPECT_EQ(reaberturas, 1);
    fb::Transaction tr(*principal);
    EXPECT_EQ(tr.queryValue("SELECT COUNT(*) FROM LEI").toInt(), 1);
}

// The lookups of the save-error translation read the exercise database on a
// connection of their own.
TEST(ErroGravacaoNoBanco, LeParametrosEBloqueioDoExercicio)
{
    // Default options, unlike in the fixture above: CONFIG_ZEVA and CADCLI are used without being
    // created here, so they have to come with the database.
    fbtest::TempDatabase db;
    {
        // The inner block closes this connection before the lookups open theirs, and the commit is
        // what makes the rows visible to them.
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (0, 'DADIRE', 'RECEITA_DETALHE', 'S')");
        // The blanks around ME are deliberate: the lookup has to trim the value. Partition 0 has
        // "S" for the same parameter, so a read that ignored the partition would not tell the two
        // apart.
        tr.execute("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (1, 'DADIRE', 'RECEITA_DETALHE', ' ME ')");
        tr.execute("INSERT INTO CADCLI (DB, BLOQBANCO, BLOQNOME, BLOQMSG) VALUES (1, 'S', 'MARIA', 'Virada do exercício')");
        tr.commit();
    }
    // The lookup asks for the partition through a reference to this variable, so the assignments
    // below act on the next read without installing the hook again.
    int particao = 1;
    DefineConsultaGravacao(ConsultaGravacaoFirebird([&] { return db.params(); }, [&] { return particao; }));

    const QString unica = "violation of PRIMARY or UNIQUE KEY constraint \"UNQ1_DESCON_DETALHE\" on table "
                          "\"PAG_RECEIT_DESCON_DETALHE\" (X_DESCSUB, X_SUBORD)";
    auto caixas = DecideErroGravacao(unica);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].texto.startsWith(QString::fromUtf8("Violação de Chave Única de Detalhamento")));
    particao = 0; // this partition keeps the balance otherwise
    caixas = DecideErroGravacao(unica);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].texto.startsWith("Ocorreram Problemas...\r"));

    // the lock is partition 1's: partition 0's session is not locked by it
    const QString bloqueado = QString::fromUtf8("Operação não permitida, banco de dados bloqueado!");
    // No lock row was inserted for partition 0, and the result is the same as for the flag "N":
    // the error text alone. The box with MARIA's message appears after the switch to partition 1.
    caixas = DecideErroGravacao(bloqueado);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_EQ(caixas[0].texto, bloqueado);
    particao = 1;
    caixas = DecideErroGravacao(bloqueado);
    ASSERT_EQ(caixas.size(), 1);
    EXPECT_TRUE(caixas[0].texto.contains(
        QString::fromUtf8("Usuário responsável pelo bloqueio: MARIA\rMensagem do usuário: Virada do exercício")))
        << caixas[0].texto.toStdString();
    // Both lambdas refer to locals of this test, the database among them, so the hook must go
    // before they do.
    LimpaConsultaGravacao();
}

// Covers a server that stays down. The reopening fails with another lost-connection error, and
// handling that one like the first would start a new reopening and never end. The count of one
// attempt and two boxes, one for each failure, proves that the handler stops there.
TEST(TrataExcecao, ReaberturaQueFalhaNaoRepeteNemEncerra)
{
    ConexaoPrincipalInfo conexao;
    int tentativas = 0;
    // Just this callback is installed. The other three stay empty, and calling an empty
    // std::function throws, so the handler has to cope with their absence.
    conexao.reabre = [&] {
        ++tentativas;
        throw fb::Error({fb::isc::network_error}, -902, "Unable to complete network request to host \"srv\"");
    };
    DefineConexaoPrincipalExcecao(conexao);
    MensagemRecorder rec;
    // The handler is the last stop before the event loop, so an exception from the reopening must
    // not get past it.
    EXPECT_NO_THROW(TrataExcecao(
        std::make_exception_ptr(fb::Error({fb::isc::net_read_err}, -902, "Error reading data from the connection."))));
    LimpaConexaoPrincipalExcecao();
    EXPECT_EQ(tentativas, 1);
    ASSERT_EQ(rec.quantidade(), 2);
    // The program's words alone, each time: the engine's go to the log.
    EXPECT_EQ(rec.at(0).texto, QString::fromUtf8("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
    EXPECT_EQ(rec.at(1).texto, QString::fromUtf8("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"));
}

} // namespace

} // namespace teste_excecao
