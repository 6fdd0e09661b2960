// The simple RN 12/2020 screens on a real database: the contribution-rate screen end to end,
// every screen's required field, the lookups of allocation, account and debtor body, and the
// data module over the demo exercise.
#include "support/baserppsteste.h"
#include "entry/pension/ui/frmrpps_rn.h"

#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"

#include <QLabel>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrpps_rn {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Opens the screens by class name over the database, connection and module that BaseRpps provides.
// The datasets belong to rn, not to the screen, so whatever state a screen leaves in them is met
// by the next one opened in the same test.
class TelaRNTest : public BaseRpps
{
protected:
    // The name must be one of the family's classes, since the result of the search is dereferenced
    // directly. The screen comes back already shown, and the caller owns it.
    std::unique_ptr<TFrmRPPS_RN> abre(const QString& classe)
    {
        auto t = std::make_unique<TFrmRPPS_RN>(*TelaRNPorClasse(classe), *rn, *conn);
        t->show();
        return t;
    }
    // Incluir and the aliquotas record: entity, exercise, month and the servants' rate.
    void preenche(TFrmRPPS_RN& t, const QString& empresa, const QString& exercicio, const QString& mes, const QString& aliq)
    {
        // Comes first because the fields write into the row that Incluir creates.
        clica(t.btnIncluir());
        digita(t.edEmpresa(), empresa);
        digita(t.edExercicio(), exercicio);
        // Controls are found by column name, so this helper suits a screen that has both MES and
        // PERCALIQSERV as line edits.
        digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("MES"))), mes);
        digita(qobject_cast<QLineEdit*>(t.controle(QStringLiteral("PERCALIQSERV"))), aliq);
    }
    // Back on the list means three things at once: nothing to confirm, the first page in front and
    // the record page hidden. Checking just the current page would miss an edit left open.
    static bool naLista(TFrmRPPS_RN& t)
    {
        return !t.btnConfirma()->isEnabled() && t.paginas()->currentIndex() == 0 && !t.paginas()->isTabVisible(1);
    }
};

} // namespace

// Takes a single row through its whole life. The later statements have no WHERE clause because
// that row is the only one in the table.
TEST_F(TelaRNTest, AliquotasIncluiAlteraExclui)
{
    // Declared before the screen and therefore destroyed after it, so it is still in place while
    // the screen is being closed.
    MensagemRecorder rec;
    auto t = abre(QStringLiteral("TFrmRPPS_RN_Aliq"));
    // The rate is typed with a decimal comma, "14,5", and must be stored as 14.5.
    preenche(*t, QStringLiteral("1"), QStringLiteral("2026"), QStringLiteral("3"), QStringLiteral("14,5"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString(); // family B saves silently
    EXPECT_TRUE(naLista(*t));
    // DB = 4 was typed nowhere: the condition also proves that the save filled in the session's
    // partition.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_ALIQUOTAS WHERE EMPRESA = 1 AND EXERCICIO = 2026 AND MES = 3 "
                                   "AND PERCALIQSERV = 14.5 AND DB = 4")),
              1);

    clica(t->btnAlterar());
    digita(qobject_cast<QLineEdit*>(t->controle(QStringLiteral("PERCALIQSERV"))), QStringLiteral("15"));
    clica(t->btnConfirma());
    EXPECT_TRUE(rec.vazio());
    // The column keeps four decimal places, so the typed "15" reads back as "15.0000".
    EXPECT_EQ(valor(QStringLiteral("SELECT PERCALIQSERV FROM ZOVEV_RPPS_RN_ALIQUOTAS")).toDecimal().toString(),
              QStringLiteral("15.0000"));

    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    rec.responde(MsgResultado::Sim);
    clica(t->btnExcluir());
    // The recorder was empty until here, so a count of one means that the question was the sole
    // message and the deletion itself reported nothing.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_ALIQUOTAS")), 0);
}

TEST_F(TelaRNTest, AliquotasCampoQueFaltaMantemAEdicao)
{
    // What is typed for entity and exercise, and the last message the save must then leave.
    struct Caso
    {
        QString empresa;
        QString exercicio;
        QString mensagem;
    };
    const QList<Caso> casos{
        {QStringLiteral("1"), QString(), QStringLiteral("Campo Exercício de Referência Obrigatório!")},
        // the screen tests only the exercise; the dataset refuses the post without the entity
        {QString(), QStringLiteral("2026"), QStringLiteral("O Campo 'EMPRESA' deve ser preenchido!!")},
    };
    // Each pass has its own recorder and screen, but the dataset under them is the same one.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        MensagemRecorder rec;
        auto t = abre(QStringLiteral("TFrmRPPS_RN_Aliq"));
        // The rate stays blank in both passes, and the expected messages still name another field.
        preenche(*t, c.empresa, c.exercicio, QStringLiteral("3"), QString());
        clica(t->btnConfirma());
        ASSERT_FALSE(rec.vazio());
        EXPECT_EQ(rec.ultima().texto, c.mensagem);
        EXPECT_TRUE(t->btnConfirma()->isEnabled()); // still editing
        // The refused row stays in the dataset as an open insert, so the user can go on from what
        // was typed.
        EXPECT_EQ(rn->cds(QStringLiteral("CdsRppsRNAliq")).state(), DsState::Insert);
        // A refusal must not leave a transaction open on the shared connection.
        EXPECT_FALSE(conn->inTransaction());
        // During an edit this button cancels. Without it the shared dataset would still be
        // inserting when the next pass opens its screen.
        clica(t->btnFechar());
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_ALIQUOTAS")), 0);
    }
}

// A row the database refuses is not applied again by a later save, on this opening or the next.
TEST_F(TelaRNTest, AliquotasLinhaRecusadaDescartadaAoCancelar)
{
    // a month the screen takes and the database refuses
    exec(QStringLiteral("ALTER TABLE ZOVEV_RPPS_RN_ALIQUOTAS ADD CONSTRAINT CK_TESTE_MES CHECK (MES <> 11)"));
    // Shared by both blocks, so that it covers the two openings of the screen.
    MensagemRecorder rec;
    {
        auto t = abre(QStringLiteral("TFrmRPPS_RN_Aliq"));
        preenche(*t, QStringLiteral("1"), QStringLiteral("2026"), QStringLiteral("11"), QStringLiteral("11"));
        clica(t->btnConfirma());
        ASSERT_FALSE(rec.vazio());
        // This message comes from the failed write; the screen's own checks had accepted the
        // month.
        EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
        EXPECT_TRUE(t->btnConfirma()->isEnabled());
        clica(t->btnFechar()); // Cancelar
        clica(t->btnFechar()); // Fechar: back to the list
        EXPECT_TRUE(naLista(*t));
        // Drops the message of the refusal, so that the check below speaks for the second save
        // alone.
        rec.limpa();
        // If the row of month 11 were still pending in the dataset, this save would send it again,
        // the constraint would refuse it and a message would appear.
        preenche(*t, QStringLiteral("1"), QStringLiteral("2026"), QStringLiteral("2"), QStringLiteral("12"));
        clica(t->btnConfirma());
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    }
    {
        // the shared dataset outlives the screen; the next opening saves only its own row
        auto t = abre(QStringLiteral("TFrmRPPS_RN_Aliq"));
        preenche(*t, QStringLiteral("1"), QStringLiteral("2026"), QStringLiteral("4"), QStringLiteral("13"));
        clica(t->btnConfirma());
        EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    }
    // The two counts work together: two rows in total and two within months 2 and 4 leave no room
    // for month 11 or any further row.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_ALIQUOTAS")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_ALIQUOTAS WHERE MES IN (2, 4)")), 2);
}

// Every screen of the family: its title, its court file and its one required-field test.
TEST_F(TelaRNTest, CadaTelaComSeuTituloESeuCampoObrigatorio)
{
    // The texts are plain UTF-8 literals. Title and file name are read with fromUtf8 because of
    // the accents; the class names are ASCII, so fromLatin1 is enough for them.
    struct Caso
    {
        const char* classe;
        const char* titulo;
        const char* arquivo;
    };
    const Caso casos[] = {
        {"TFrmRPPS_RN_Aliq", "RPPS - RN 12/2020 - Alíquotas de Contribuições Previdenciárias",
         "RPPS_RN122020_ALIQUOTASCONTRIBPREVID.XML"},
        {"TFrmRPPS_RN_Aporte", "RPPS - RN 12/2020 - Aportes Previstos e Realizados", "RPPS_RN122020_APORTESPREVISTOS.XML"},
        {"TFrmRPPS_RN_Lotac", "RPPS - RN 12/2020 - Lotacionograma", "RPPS_RN122020_LOTACIONOGRAMA.XML"},
        {"TFrmRPPS_RN_Consult", "RPPS - RN 12/2020 - Assessoria/Consultoria Pagos", "RPPS_RN122020_CONSULTORIA.XML"},
        {"TFrmRPPS_RN_Contrib", "RPPS - RN 12/2020 - Contribuições Previdenciárias Devidas ao RPPS",
         "RPPS_RN122020_CONTRIB_PREVIDENCIARIAS.XML"},
        {"TFrmRPPS_RN_Conta", "RPPS - RN 12/2020 - Dadire Bancárias Aportados no RPPS", "RPPS_RN122020_CONTABANCARIA.XML"},
        {"TFrmRPPS_RN_Decisoes", "RPPS - RN 12/2020 - Decisões do TCE/MT", "RPPS_RN122020_DECISOESTCE.XML"},
        {"TFrmRPPS_RN_Manif", "RPPS - RN 12/2020 - Manifestação", "RPPS_RN122020_MANIFESTACAO.XML"},
        {"TFrmRPPS_RN_Debitos", "RPPS - RN 12/2020 - Valores Devidos ao RPPS de Exerc.Anteriores",
         "RPPS_RN122020_DEBITOSRPPS.XML"},
        {"TFrmRPPS_RN_Result", "RPPS - RN 12/2020 - Resultados Financeiros", "RPPS_RN122020_RESULTADOS.XML"},
        {"TFrmRPPS_RN_Despesa", "RPPS - RN 12/2020 - Despesas Administrativas", "RPPS_RN122020_DESPESAS_ADMINISTRATIVAS.XML"},
        {"TFrmRPPS_RN_Previd", "RPPS - RN 12/2020 - Pedidos de Compensação Previdenciária",
         "RPPS_RN122020_COMPENSACAOPREV.XML"},
    };
    // Ties the table above to the family: a screen added to TelasRN() without a case here fails at
    // this line.
    ASSERT_EQ(TelasRN().size(), 12);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.classe);
        MensagemRecorder rec;
        auto t = abre(QString::fromLatin1(c.classe));
        // The labels are found by object name, so renaming them breaks this test. The title must
        // match in full, while the file name may stand within a longer text.
        EXPECT_EQ(t->findChild<QLabel*>(QStringLiteral("LabTitulo"))->text(), QString::fromUtf8(c.titulo));
        EXPECT_TRUE(t->findChild<QLabel*>(QStringLiteral("LabArquivo"))->text().contains(QString::fromUtf8(c.arquivo)));
        clica(t->btnIncluir());
        // Confirms a row in which nothing was typed. Exactly one message is expected, so the check
        // has to stop at the first missing field.
        clica(t->btnConfirma());
        ASSERT_EQ(rec.quantidade(), 1);
        // This screen has no exercise field to test; its first required field is the date.
        const bool aporte = QLatin1String(c.classe) == QLatin1String("TFrmRPPS_RN_Aporte");
        EXPECT_EQ(rec.ultima().texto, aporte ? QStringLiteral("Campo Data do Aporte Obrigatório!")
                                             : QStringLiteral("Campo Exercício de Referência Obrigatório!"));
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Informacao);
        if (aporte) {
            // without an exercise of its own: the date, then the type
            digita(qobject_cast<QLineEdit*>(t->controle(QStringLiteral("DT_APORTE"))), QStringLiteral("10032026"));
            // With the date filled in, the check moves on to the type. The digits 10032026 are
            // day, month and year without separators, stored as 2026-03-10.
            clica(t->btnConfirma());
            EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Tipo de Aporte Obrigatório!"));
            digita(t->edEmpresa(), QStringLiteral("1"));
            // Index 1 is the item stored as 'R', which the count below looks for.
            escolhe(qobject_cast<QComboBox*>(t->controle(QStringLiteral("TIPO_APORTE"))), 1);
            clica(t->btnConfirma());
            // Still the two earlier messages, for the date and for the type: the third attempt
            // saved without one.
            EXPECT_EQ(rec.quantidade(), 2) << rec.textos().join(u'|').toStdString();
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_APORTES WHERE TIPO_APORTE = 'R' "
                                           "AND DT_APORTE = '2026-03-10' AND EMPRESA = 1")),
                      1);
        }
        // Cancels the insert that was refused, so that no screen leaves its dataset in edit. The
        // contribution screen has already saved its row by now.
        clica(t->btnFechar());
    }
}

// The allocation lookup narrows to the typed entity through a bound value, and the chosen
// allocation shows its summarised code at once.
TEST_F(TelaRNTest, DotacaoPesquisadaPelaEntidadeComParametro)
{
    // Gives activity 2001 the code 20009, which is the one that must appear in the summarised code
    // further down.
    exec(QStringLiteral("INSERT INTO TABPROJATIV (DB, PROJATIV, PROJATIV_TCE) VALUES (4, '2001', '20009')"));
    // The three placeholders take, in order, the entity, the FICHA and the activity; the other
    // columns are the same in both rows.
    const QString ins = QStringLiteral(
        "INSERT INTO DESDIS (DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, EXTRA, FONINDUSO, FONGRUPO, "
        "FONCODIGO, FONRO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO) VALUES (4, ?, ?, '02', '01', '09', '272', '0005', ?, "
        "'N', '1', '1', '3', '1800', '3', '3', '90', '39', '00')");
    // The second row belongs to entity 2, so the table also holds an allocation that the entity
    // filter has to leave out.
    exec(ins, {fb::Value(1), fb::Value(10), fb::Value("2001")});
    exec(ins, {fb::Value(2), fb::Value(20), fb::Value("2002")});
    MensagemRecorder rec;
    auto t = abre(QStringLiteral("TFrmRPPS_RN_Despesa"));
    clica(t->btnIncluir());
    digita(t->edEmpresa(), QStringLiteral("1"));

    // the lookup answers with the first row of its own statement, run with its parameters
    orvek::entry::PesquisaCadastro() = [this](const PedidoPesquisa& p, QWidget*) -> LinhaPesquisa {
        // Keeps the request, so that its title, statement and parameters can be examined after the
        // click.
        pedidos.append(p);
        TFDQuery q(conn.get());
        q.setSQL(p.sql);
        // Binds whatever the screen sent. A request without parameters skips the loop and its
        // statement runs as it stands.
        for (auto it = p.parametros.cbegin(); it != p.parametros.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        QHash<QString, fb::Value> linha;
        int linhas = 0;
        // Goes through all the rows to count them but copies the fields of the first one alone.
        // With no rows the answer holds nothing but LINHAS = 0.
        for (q.first(); !q.eof(); q.next(), ++linhas)
            if (linhas == 0)
                for (const QString& f : {QStringLiteral("EMPRESA"), QStringLiteral("PK_DESDIS"),
                                         QStringLiteral("DOT_CODIGORESUMIDO"), QStringLiteral("PRAT_NUMERO")})
                    linha.insert(f, q.value(f));
        linha.insert(QStringLiteral("LINHAS"), fb::Value(linhas));
        return linha;
    };
    clica(t->locBusca());
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("Pesquisar Dotações"));
    // The text looked for is '1' with its quotes: finding it would mean the entity had been
    // written into the statement as a literal.
    EXPECT_FALSE(pedidos.at(0).sql.contains(QLatin1Char('\'') + QStringLiteral("1'")));
    EXPECT_EQ(pedidos.at(0).parametros.value(QStringLiteral("EMPRESA")).toInt64(), 1);
    // Built from the row of entity 1: unit 01 becomes 010, activity 2001 becomes 20009, FONCODIGO
    // 3 is padded to 003 and FONRO 1800 to 0001800.
    const QString codigo = QStringLiteral("02.010.09.272.0005.20009.3.3.90.39.00.1.003.0001800");
    // Dataset and control are both checked, because the code must be stored and also be visible
    // without leaving the field.
    EXPECT_EQ(t->dataSet()->value(QStringLiteral("DOTACAO")).toString(), codigo);
    EXPECT_EQ(qobject_cast<QLineEdit*>(t->controle(QStringLiteral("DOTACAO")))->text(), codigo);
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();

    // a typed entity that is no number never reaches the statement
    digita(t->edEmpresa(), QString());
    // The entity was blanked, so this search has nothing to bind. Requests accumulate in the list,
    // which makes this one index 1.
    clica(t->locBusca());
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_TRUE(pedidos.at(1).parametros.isEmpty()); // no entity: every entity's allocations
}

// Checks the account text first in the module's lookup dataset and then on the screen that
// displays it.
TEST_F(TelaRNTest, ContaBancariaComAgenciaETipo)
{
    // The branch is written 0123 in its own table but carries 01234 as AGENCIA_XML, so the
    // expected text tells which of the two was used.
    exec(QStringLiteral(
        "INSERT INTO AGENCIA (PK_AGENCIA, DB, AGENCIA, BANCO, AGENCIA_XML) VALUES (7, 4, '0123', '001', '01234')"));
    exec(QStringLiteral("INSERT INTO DESCON (PK_DESCON, DB, BANCO, AGENCIA, CONTAC, BALCO, FK_AGENCIA) "
                        "VALUES (31, 4, '001', '0123', '5678-9', '311410100', 7)"));
    // This account has no FK_AGENCIA, so its text has to fall back on its own AGENCIA, 0456.
    exec(QStringLiteral(
        "INSERT INTO DESCON (PK_DESCON, DB, BANCO, AGENCIA, CONTAC, BALCO) VALUES (32, 4, '104', '0456', '777-1', '312100000')"));
    exec(QStringLiteral(
        "INSERT INTO DESCON (PK_DESCON, DB, BANCO, AGENCIA, CONTAC, BALCO) VALUES (33, 4, '237', '0789', '12-0', '111110000')"));
    TClientDataSet& contas = rn->cds(QStringLiteral("SqlDescon"));
    contas.open();
    // The type follows from BALCO: 311410100 gives 1, 312100000 gives 4 and 111110000 gives 3.
    // Account 31 shows branch 01234, taken from the linked AGENCIA row, while the other two show
    // their own.
    const QList<QPair<int, QString>> esperadas{
        {31, QStringLiteral("BCO:001 - AG:01234 - CONTA:5678-9 TIPO: 1")},
        {32, QStringLiteral("BCO:104 - AG:0456 - CONTA:777-1 TIPO: 4")},
        {33, QStringLiteral("BCO:237 - AG:0789 - CONTA:12-0 TIPO: 3")},
    };
    for (const auto& [pk, texto] : esperadas)
        EXPECT_EQ(contas.lookup({QStringLiteral("PK_DESCON")}, {fb::Value(pk)}, QStringLiteral("CONTA")).toString(), texto);

    MensagemRecorder rec;
    auto t = abre(QStringLiteral("TFrmRPPS_RN_Conta"));
    clica(t->btnIncluir());
    // The answer carries just the key, so the text on the screen has to come from the lookup
    // dataset.
    resposta = QHash<QString, fb::Value>{{QStringLiteral("PK_DESCON"), fb::Value(32)}};
    clica(t->locBusca());
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).titulo, QStringLiteral("Pesquisar Dadire Bancárias"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(t->controle(QStringLiteral("CONTA")))->text(), esperadas.at(1).second);
}

// The entity search fills two fields from a single answer: the entity itself and the code of its
// body.
TEST_F(TelaRNTest, DebitosLevamOCodigoDoOrgaoDaEntidade)
{
    MensagemRecorder rec;
    auto t = abre(QStringLiteral("TFrmRPPS_RN_Debitos"));
    clica(t->btnIncluir());
    // The code travels in the same answer as the entity, which is why the statement checked below
    // must select COD_TCE.
    resposta = QHash<QString, fb::Value>{{QStringLiteral("EMPRESA"), fb::Value(2)},
                                         {QStringLiteral("COD_TCE"), fb::Value("1111222")}};
    clica(t->locEmpresa());
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).sql, QStringLiteral("SELECT EMPRESA, COD_TCE, NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    EXPECT_EQ(t->edEmpresa()->text(), QStringLiteral("2"));
    // COD_TCE of the chosen entity goes to UG_CODIGO, under a different column name.
    EXPECT_EQ(qobject_cast<QLineEdit*>(t->controle(QStringLiteral("UG_CODIGO")))->text(), QStringLiteral("1111222"));

    // after Cancelar the row is no longer in edit: the lookup writes nothing
    clica(t->btnFechar());
    // The prepared answer is still in place, so there would be values to write if the state of the
    // dataset were not checked.
    clica(t->locEmpresa());
    ASSERT_FALSE(rec.vazio());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    // Neither the cancelled row nor the second search may leave anything in the table.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_RN_DEBITOS")), 0);
}

// The module joins the start-up order at position 11; over the demo exercise its lookups show
// the supplier, the servant and the law of the rows they key.
TEST_F(TelaRNTest, ModuloSobreODemo)
{
    // Asked before the registration below: the position comes from the fixed start-up order.
    EXPECT_EQ(OrdemCriacao::posicao(QStringLiteral("TDMRN")), 11);
    registraTDMRN();
    EXPECT_TRUE(OrdemCriacao::instancia().registrado(QStringLiteral("TDMRN")));

    fbtest::applyDemoScripts(*att, 2026);
    // Has to be set before the datasets are opened. The other tests here work in partition 4,
    // where the demo's rows would not be found.
    DatasetContext::instance().particaoSessao = [] { return 1; }; // the demo's partition
    // A dataset, one field of it and the text expected in its row.
    struct Caso
    {
        const char* cds;
        const char* campo;
        const char* esperado;
    };
    // In these cases the values checked are an identifier, a registration number and a law already
    // composed as text from its number and year.
    const Caso casos[] = {
        {"CdsRppsRNConsult", "INSMF", "07526557000100"},
        {"CdsRppsRNPrevid", "MATRICULA", "1523"},
        {"CdsRppsRNParc", "NROLEI", "LEI: 12 / 2021"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cds);
        TClientDataSet& ds = rn->cds(QLatin1String(c.cds));
        rn->abre(ds);
        // Stops the case unless there is exactly one row, so that the value read next can come
        // from no other.
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.value(QLatin1String(c.campo)).toString(), QString::fromLatin1(c.esperado));
    }
    // The table name is not the dataset's name with another prefix: Contrib is stored in
    // CONTRIBPREV.
    EXPECT_EQ(rn->tabela(QStringLiteral("CdsRppsRNContrib")), QStringLiteral("ZOVEV_RPPS_RN_CONTRIBPREV"));
    EXPECT_EQ(rn->nomes().size(), 20); // sixteen chains and four lookups
}

} // namespace teste_frmrpps_rn
