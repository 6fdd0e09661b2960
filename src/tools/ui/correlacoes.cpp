/*
 * Describes four grid screens as data and opens them from the main menu. Each description carries
 * a closure that turns the entity and month currently chosen into SQL text plus parameters, so the
 * grid editor can query again when the choice changes. A menu item goes through Abre, which
 * obtains the context, builds the description from it and runs the editor modally. The bulk
 * buttons edit the rows already loaded, through PercorreLinhas, and those edits reach the database
 * only through BtnConfirmaClick, pressed by the user or called by AtualizarTiposRPPS.
 */
#include "tools/ui/correlacoes.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/ini.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "app/ui/frmprincipal.h"
#include "tools/correlacoes.h"

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QRegularExpression>

#include <exception>

namespace orvek::tools {

namespace {

// The columns using this list store only the first two characters of an entry, so the code must
// fill exactly two places: "N -Não" is stored as "N " and "ED-Educação" as "ED". That is why N has
// a blank before its dash.
const QStringList ListaMdeAsps = {QStringLiteral("N -Não"), QStringLiteral("SD-Saúde"), QStringLiteral("ED-Educação")};

const QString RodapeCatec = QStringLiteral(
    "Esta correlação tem como referência o erro na validação do site \"Não existe mais subelemento 99 para os "
    "elementos 05, 30, 32, 36, 39 52 e 92\". Algumas das categorias econômicas utilizadas no Exercício anterior foram "
    "substituidas por serem inválidas para o Plano Atual (PCASP). Portanto é necessário fazer este relacionamento "
    "para validar com a dotação informada no empenho daquele período.");

// Whether the session has a partition (its statements are kept to it by the dataset layer).
bool TemParticao(const ContextoGrade& c)
{
    // No connection counts as no partition, and partition 0 is a valid one.
    return c.conexao && c.conexao->particao() >= 0;
}

// The exercise year, MEXER of the first client row.
QString AnoExercicio(const ContextoGrade& c)
{
    // A scalar subquery to be placed inside a larger statement, so the year is read with each
    // query. MEXER is text and needs the cast before it is compared with EXTRACT(YEAR ...). If
    // CADCLI has no row the result is null, and the comparison then lists nothing.
    return QStringLiteral("(SELECT FIRST 1 CAST(C.MEXER AS INTEGER) FROM CADCLI C WHERE 1 = 1") + QStringLiteral(")");
}

// Adds the chosen entity to a statement under construction. The statement must already have its
// WHERE, must call DESDIS "DD", and must not have its ORDER BY yet.
void FiltraEntidade(const EstadoGrade& e, ConsultaGrade& q)
{
    // With no entity chosen the condition is left out, so the rows of the different entities are
    // listed together.
    if (!e.entidade)
        return;
    q.sql += QStringLiteral(" AND DD.EMPRESA = :EMPRESA");
    q.parametros.append({QStringLiteral("EMPRESA"), fb::Value(*e.entidade)});
}

// Adds the month condition, under the same rule of order as FiltraEntidade. `coluna` goes into the
// SQL as it is, so it must be a column name fixed in the code; the month itself is bound as a
// parameter.
void FiltraMes(const QString& coluna, const EstadoGrade& e, ConsultaGrade& q)
{
    q.sql += QStringLiteral(" AND EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = :MES");
    // EXTRACT(MONTH) runs from 1 to 12, so e.mes is a month number here, unlike mesInicial, which
    // is a list position starting at 0.
    q.parametros.append({QStringLiteral("MES"), fb::Value(qint64(e.mes))});
}

// Both ends are included: Numeros(1, 10) gives "1" to "10". It is empty when `de` is greater than
// `ate`.
QStringList Numeros(int de, int ate)
{
    QStringList r;
    for (int i = de; i <= ate; ++i)
        r << QString::number(i);
    return r;
}

// Goes through the loaded rows with the progress bar; `linha` changes the current row.
void PercorreLinhas(TFrmEditorGrade& f, const std::function<void(app::TClientDataSet&)>& linha)
{
    // The callback works on the current row of this dataset and must not add or remove rows, since
    // the loop goes by index and reads the count again at each step.
    app::TClientDataSet& cds = *f.Cds();
    f.Progresso->setRange(0, cds.recordCount());
    f.Progresso->setValue(0);
    f.Progresso->setVisible(true);
    for (int i = 0; i < cds.recordCount(); ++i) {
        // Record numbers start at 0 here.
        cds.setRecNo(i);
        linha(cds);
        // Only a row the callback really changed is in edit state. Posting it keeps the change in
        // the loaded rows as a pending edit; nothing is written to the database at this point.
        if (cds.state() == app::DsState::Edit)
            cds.post();
        f.Progresso->setValue(i + 1);
        // Lets the bar repaint during the loop. User input is held back, because a click could
        // move the current row or start a save halfway through.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Leaves the grid on its first row instead of the last one visited. The bar stays visible, and
    // hiding it is left to the caller.
    if (cds.recordCount() > 0)
        cds.first();
}

// Reads a field of the current row as text, with null read as empty, so the callers need only one
// test for "not filled".
QString Texto(const app::TClientDataSet& cds, const char* campo)
{
    return cds.value(QString::fromLatin1(campo)).toStringOrEmpty();
}

} // namespace

void ZerarSubElementos(TFrmEditorGrade& f)
{
    // Without an open dataset there are no rows to go through, so it leaves before asking.
    if (!f.Cds()->active())
        return;
    const MsgResultado r = MostraCaixa(
        QStringLiteral("Zerar Subelementos da Categoria da Despesa do subelemento 99 e elementos 05, 30, 32, 36, 39, 52 e "
                       "92!\nConfirma início do processo ?"),
        QStringLiteral("Informação"), MsgTipo::Informacao, MsgBotao::Sim | MsgBotao::Nao);
    if (r != MsgResultado::Sim)
        return;
    PercorreLinhas(f, [](app::TClientDataSet& cds) {
        // The rule looks at both the current and the altered category. When it gives no value the
        // row is never put in edit state, so it does not count as changed in the next save.
        if (const auto nova = SubElementoZerado(Texto(cds, "CATEC_ANT"), Texto(cds, "CATEC_ANT2")))
            cds.setValue(QStringLiteral("CATEC_ANT2"), fb::Value(*nova));
    });
    MostraCaixa(QStringLiteral("Processo Efetuado ! Indique Gravar para confirmar alterações!"),
                QStringLiteral("Informação"), MsgTipo::Informacao);
    // Hidden only after the box is closed, so the full bar stays on view behind the message.
    f.Progresso->setVisible(false);
}

// Gives a default type to the rows that have none and saves at once. The save covers whatever is
// pending in the grid, including edits the user made by hand before pressing the button.
void AtualizarTiposRPPS(TFrmEditorGrade& f)
{
    if (!f.Cds()->active())
        return;
    const MsgResultado r = MostraCaixa(QStringLiteral("Atualizar Tipos da Despesa do RPPS!\nConfirma início do processo ?"),
                                       QStringLiteral("Informação"), MsgTipo::Informacao, MsgBotao::Sim | MsgBotao::Nao);
    if (r != MsgResultado::Sim)
        return;
    PercorreLinhas(f, [](app::TClientDataSet& cds) {
        // A type already given, even 0, stays.
        if (!Texto(cds, "TIPO_DESPESA_RPPS").trimmed().isEmpty())
            return;
        // For category 3.3.90.39.11, function 09 and subfunction 272 the rule gives 8; for
        // 3.1.90.11.02 with 09 and 361 it gives nothing and the field stays empty. The number is
        // stored as text, matching the entries of the column's pick list.
        if (const auto tipo = TipoDespesaRPPSPadrao(Texto(cds, "CATEC"), Texto(cds, "FUNCAO"), Texto(cds, "SUBFUNCAO")))
            cds.setValue(QStringLiteral("TIPO_DESPESA_RPPS"), fb::Value(QString::number(*tipo)));
    });
    // BtnConfirmaClick shows its own message on success and on failure, so a successful run shows
    // two boxes after the question.
    if (!f.BtnConfirmaClick())
        return; // the rows stay as classified
    MostraCaixa(QStringLiteral("Processo Efetuado !"), QStringLiteral("Informação"), MsgTipo::Informacao);
    f.Progresso->setVisible(false);
}

// Lists commitments dated before the exercise year, so that their economic category can be
// replaced by one valid in the current plan.
DescricaoGrade DescricaoCatecRestos(const ContextoGrade& c)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmCatecRestos");
    d.titulo = QStringLiteral("Correlação da Categoria da Despesa de  Empenhos de Restos a Pagar ");
    d.rodape = RodapeCatec;
    // The screen opens with no entity selected, which FiltraEntidade turns into a list of the
    // whole partition.
    d.entidade = ListaEntidade::SemSelecao;
    d.particao = true;
    d.principal.nome = QStringLiteral("CdsDes");
    d.principal.tabela = QStringLiteral("DESPES");
    // In each entry the third value makes the column editable, and the last two give the pick list
    // and how many characters of the choice are stored. Columns are addressed by position from 0
    // (CATEC_ANT2 is 7, TIPO_MSC is 8), so a new column in the middle shifts the later ones.
    d.principal.colunas = {{QStringLiteral("NEMPG"), QStringLiteral("Nº do Empenho")},
                           {QStringLiteral("DATAE"), QStringLiteral("Data do Empenho")},
                           {QStringLiteral("PKEMP"), QStringLiteral("Nº Lançto.")},
                           {QStringLiteral("FICHA"), QStringLiteral("Ficha")},
                           {QStringLiteral("CODLO_ANT"), QStringLiteral("Poder/Órgão/Unidade"), true},
                           {QStringLiteral("CODLO_TCE"), QStringLiteral("CODLO_TCE"), true},
                           {QStringLiteral("CATEC_ANT"), QStringLiteral("Categ. Econ. (ATUAL)")},
                           {QStringLiteral("CATEC_ANT2"), QStringLiteral("Categ. Econ. (ALTERADA)"), true},
                           {QStringLiteral("TIPO_MSC"), QStringLiteral("MDE/ASPS"), true, {}, ListaMdeAsps, 2}};
    // The context is captured by copy because the closure outlives this call. The copy still
    // points to the same connection, which must live as long as the screen.
    d.principal.consulta = [c](const EstadoGrade& e) {
        ConsultaGrade q;
        // With MEXER 2026 a commitment of 2025-03-01 is listed and one of 2026-01-10 is not. The
        // amount is rounded to cents before the test, so a remainder such as 0.004 counts as zero.
        // The inner joins also drop commitments whose allocation or entity has no record.
        q.sql = QStringLiteral(
                    "SELECT DP.NEMPG, DP.DATAE, DP.PKEMP, DP.FICHA, DP.CODLO_ANT, DP.CODLO_TCE, DP.CATEC_ANT, "
                    "DP.CATEC_ANT2, DP.TIPO_MSC, DP.CODUNI_MS, DP.FRG, DP.FRC, DP.FONRO, DP.VAORIGINAL, DP.TPEM_RESTO, "
                    "DP.ANO_RESTO FROM DESPES DP JOIN DESDIS DD ON DD.FICHA = DP.FICHA "
                    "JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA WHERE EXTRACT(YEAR FROM DP.DATAE) < ")
                + AnoExercicio(c) + QStringLiteral(" AND DD.BALCO LIKE '3211%' AND CAST(DP.VADEM AS NUMERIC(15, 2)) > 0");
        FiltraEntidade(e, q);
        // Comes last because the entity condition must stand before ORDER BY. The later keys
        // settle the order when a commitment number repeats.
        q.sql += QStringLiteral(" ORDER BY DP.NEMPG, DP.PKEMP, DP.FICHA");
        return q;
    };
    d.botoes = {{QStringLiteral("Zerar Sub Elementos"), ZerarSubElementos}};
    return d;
}

// Lists the commitments of entities of type 8 only, for choosing their expense type from 1 to 10.
// An entity of another type gives an empty grid.
DescricaoGrade DescricaoTipoDespesaRPPS(const ContextoGrade& c)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmTipoDespesaRPPS");
    d.titulo = QStringLiteral("Correlação do Tipo de Despesa do RPPS");
    d.entidade = ListaEntidade::SemSelecao;
    d.particao = true;
    d.principal.nome = QStringLiteral("CdsEmp");
    d.principal.tabela = QStringLiteral("DESPES");
    // PKEMP can repeat in another partition, so DB is part of the key. With PKEMP alone, a save
    // could reach the other partition's commitment.
    d.principal.chaves = {QStringLiteral("PKEMP"), QStringLiteral("DB")};
    // A column without a title shows its field name as the header.
    d.principal.colunas = {{QStringLiteral("PKEMP")},
                           {QStringLiteral("NEMPG")},
                           {QStringLiteral("DATAE")},
                           {QStringLiteral("VADEM"), {}, false, QStringLiteral("#,##0.00")},
                           {QStringLiteral("TIPO_DESPESA_RPPS"), {}, true, {}, Numeros(1, 10)}};
    // Read once, when the description is built, so the partition must be set on the connection
    // before that.
    const bool db = TemParticao(c);
    d.principal.consulta = [c, db](const EstadoGrade& e) {
        ConsultaGrade q;
        // CATEC, FUNCAO and SUBFUNCAO are not shown in the grid, but AtualizarTiposRPPS reads them
        // from the loaded rows by name, so they must stay in the select.
        q.sql = QStringLiteral("SELECT DP.PKEMP, DP.NEMPG, DP.DATAE, DD.CATEC, DD.FUNCAO, DD.SUBFUNCAO, DP.VADEM, "
                               "DP.TIPO_DESPESA_RPPS")
                + (db ? QStringLiteral(", DP.DB") : QString())
                + QStringLiteral(" FROM DESPES DP JOIN DESDIS DD ON DD.FICHA = DP.FICHA "
                                 "JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA WHERE E.TIPO = 8");
        FiltraEntidade(e, q);
        q.sql += QStringLiteral(" ORDER BY DP.PKEMP, DP.NEMPG");
        return q;
    };
    d.botoes = {{QStringLiteral("Atualizar Padrão"), AtualizarTiposRPPS}};
    return d;
}

// Lists the commitments of one month, of one entity or of the whole partition, for marking each as
// MDE, ASPS or neither.
DescricaoGrade DescricaoTipoMsc(const ContextoGrade& c)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmTipoMsc");
    d.titulo = QStringLiteral("Parametrizar Tipo de Empenho MDE/ASPS");
    d.rodape = QStringLiteral("Esta correlação é referente ao XML EMPENHO");
    d.entidade = ListaEntidade::SemSelecao;
    d.rotuloEntidade = QStringLiteral("Entidade");
    d.listaMes = true;
    d.particao = true;
    d.principal.nome = QStringLiteral("CdsEmp");
    d.principal.tabela = QStringLiteral("DESPES");
    // The same pair as in the RPPS screen, for the same reason: the commitment number alone does
    // not identify a row across partitions.
    d.principal.chaves = {QStringLiteral("PKEMP"), QStringLiteral("DB")};
    d.principal.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade")},
                           {QStringLiteral("TPEM"), QStringLiteral("Tipo Emp")},
                           {QStringLiteral("NEMPG"), QStringLiteral("Empenho")},
                           {QStringLiteral("FICHA"), QStringLiteral("Ficha")},
                           {QStringLiteral("VADEM"), QStringLiteral("Valor"), false, QStringLiteral("#,##0.00")},
                           {QStringLiteral("DATAE"), QStringLiteral("Data Emp.")},
                           {QStringLiteral("FONCODIGO"), QStringLiteral("Fonte")},
                           {QStringLiteral("TIPO_MSC"), QStringLiteral("MDE / ASPS"), true, {}, ListaMdeAsps, 2}};
    const bool db = TemParticao(c);
    d.principal.consulta = [c, db](const EstadoGrade& e) {
        ConsultaGrade q;
        // The select has no condition of its own; "1 = 1" gives the filters below a WHERE to
        // attach their AND to.
        q.sql = QStringLiteral("SELECT A.PKEMP, DD.EMPRESA, A.TPEM, A.NEMPG, A.FICHA, A.VADEM, A.DATAE, DD.FONCODIGO, "
                               "A.TIPO_MSC")
                + (db ? QStringLiteral(", A.DB") : QString())
                + QStringLiteral(" FROM DESPES A JOIN DESDIS DD ON DD.FICHA = A.FICHA "
                                 "JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA WHERE 1 = 1");
        FiltraEntidade(e, q);
        FiltraMes(QStringLiteral("A.DATAE"), e, q);
        q.sql += QStringLiteral(" ORDER BY A.PKEMP, DD.EMPRESA, A.TPEM");
        return q;
    };
    return d;
}

// Lists the budget changes of one entity in one month of the exercise. The entity and month first
// shown come from the settings file in `pastaDados`.
DescricaoGrade DescricaoDotacao(const ContextoGrade& c, const QString& pastaDados)
{
    DescricaoGrade d;
    d.classe = QStringLiteral("TFrmDotacao");
    d.titulo = QStringLiteral("Parametrizar Tipo de Alteração Orçamentária para Dotação");
    d.rodape = QStringLiteral("Esta correlação é referente ao XML Alteracao_LOA");
    // Here the screen opens on an entity given by its position in the list, so entidadeInicial is
    // an index from 0 and not an entity number.
    d.entidade = ListaEntidade::Posicao;
    d.listaMes = true;
    d.particao = true;
    // Read when the screen opens; nothing writes the file.
    const QString ini = QDir(pastaDados).filePath(QStringLiteral("TCEMSPARAM.INI"));
    // A missing entry falls back to "0", and text that is not a number also becomes 0 in toInt, so
    // both lead to the first entity.
    d.entidadeInicial
        = ini::readIniString(ini, QStringLiteral("TCEMS"), QStringLiteral("COMBOTIPOENT"), QStringLiteral("0")).toInt();
    // Also a position from 0: 0 is January and 11 is December.
    d.mesInicial = ini::readIniString(ini, QStringLiteral("TCEMS"), QStringLiteral("COMBOMES"), QStringLiteral("0")).toInt();
    d.principal.nome = QStringLiteral("CdsDes");
    d.principal.tabela = QStringLiteral("DESALD");
    d.principal.chaves = {QStringLiteral("NLANC"), QStringLiteral("DB")};
    // No stored length is given for this list, so the whole entry goes into TIPO_MS. Rewording an
    // entry changes what is saved from then on, while older rows keep the former text.
    const QStringList tipos = {QStringLiteral("1-Anulação"),
                               QStringLiteral("2-Crédito Especial"),
                               QStringLiteral("3-Crédito Extraordinário"),
                               QStringLiteral("4-Crédito Suplementar"),
                               QStringLiteral("5-Alteração (para mais) do detalh. da despesa"),
                               QStringLiteral("6-Anulação decorrente de alteração do detalh. da despesa"),
                               QStringLiteral("7-Alteração (para mais) de fonte de recurso"),
                               QStringLiteral("8-Anulação decorrente de alteração de fonte de recurso"),
                               QStringLiteral("9-Incremento por Transposição ou Remanejamento"),
                               QStringLiteral("10-Redução por Transposição ou Remanejamento")};
    // Stored whole in TIPO_RECURSO, under the same rule as the list above.
    const QStringList recursos = {QStringLiteral("1-Anulação de dotação"),
                                  QStringLiteral("2-Excesso de Arrecadação"),
                                  QStringLiteral("3-Operação de Crédito"),
                                  QStringLiteral("4-Superávit Financeiro"),
                                  QStringLiteral("5-Recursos sem despesa. oriundos de veto, emenda ou rejeição"),
                                  QStringLiteral("6-Reabertura no exerc. de créd. especiais ou extraordinários"),
                                  QStringLiteral("7-Excesso de Convênios"),
                                  QStringLiteral("8-Reserva de Contingência")};
    d.principal.colunas = {{QStringLiteral("NLANC"), QStringLiteral("Nº Lanc.")},
                           {QStringLiteral("FICHA"), QStringLiteral("Ficha")},
                           {QStringLiteral("DECRETO"), QStringLiteral("DECRETO")},
                           {QStringLiteral("IE"), QStringLiteral("IE")},
                           {QStringLiteral("VALOR"), QStringLiteral("VALOR"), false, QStringLiteral("#,##0.00")},
                           {QStringLiteral("DTLAN"), QStringLiteral("Data Lançamento")},
                           {QStringLiteral("TIPO_MS"), QStringLiteral("Tipo Alteração LOA"), true, {}, tipos},
                           {QStringLiteral("TIPO_RECURSO"), QStringLiteral("Tipo Recurso LOA"), true, {}, recursos}};
    const bool db = TemParticao(c);
    d.principal.consulta = [c, db](const EstadoGrade& e) {
        ConsultaGrade q;
        // DECRETO in the result is the decree's number from CADDECRETO, not the key held in
        // DESALD: key 15 may show as 115. A change without a matching decree is dropped by the
        // inner join.
        q.sql = QStringLiteral("SELECT A.NLANC, A.FICHA, D.DECRETONUM AS DECRETO, A.IE, A.VALOR, A.DTLAN, A.TIPO_MS, "
                               "A.TIPO_RECURSO")
                + (db ? QStringLiteral(", A.DB") : QString())
                + QStringLiteral(" FROM DESALD A JOIN DESDIS DD ON DD.FICHA = A.FICHA "
                                 "JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA "
                                 "JOIN CADDECRETO D ON D.DECRETO = A.DECRETO WHERE EXTRACT(YEAR FROM A.DTLAN) = ")
                + AnoExercicio(c);
        FiltraEntidade(e, q);
        FiltraMes(QStringLiteral("A.DTLAN"), e, q);
        q.sql += QStringLiteral(" ORDER BY A.NLANC, A.FICHA, D.DECRETONUM, A.IE");
        return q;
    };
    return d;
}

namespace {

// Runs one screen from start to end. `prepara`, when given, receives the finished editor before it
// is shown.
void Abre(const std::function<DescricaoGrade(const ContextoGrade&)>& descricao, QWidget* pai,
          const std::function<void(TFrmEditorGrade&)>& prepara = {})
{
    ContextoGrade c;
    // When no context can be obtained, no screen is opened.
    if (!ContextoDoPrograma(c))
        return;
    TFrmEditorGrade f(descricao(c), c, pai);
    if (prepara)
        prepara(f);
    // Blocks until the screen closes. The editor lives on this stack frame, so anything `prepara`
    // attaches to it as a child is destroyed on return.
    f.exec();
}

} // namespace

// Ties each menu caption to a callback. The descriptions are built when the item is chosen, not
// here, so each opening uses the context and settings of that moment.
void RegistraCorrelacoes()
{
    using app::AcoesMenuPrincipal;
    AcoesMenuPrincipal::registraModal(QStringLiteral("Categ.Restos a Pagar"), [](QWidget* pai) {
        Abre(DescricaoCatecRestos, pai, [](TFrmEditorGrade& f) {
            // The previous exercise's connection as the screen keeps it; nothing opens it.
            auto* anterior = new app::TFDConnection(&f);
            // The editor is its parent and deletes it, so it must not be deleted here.
            anterior->setObjectName(QStringLiteral("ConexaoExercicioAnterior"));
            // Without the main data module there is no current connection to derive the earlier
            // one from, and the object stays as created.
            if (app::DM)
                InstalaConexaoExercicioAnterior(*anterior, app::DM->Conexao);
        });
    });
    AcoesMenuPrincipal::registraModal(QStringLiteral("Tipo RPPS"), [](QWidget* pai) { Abre(DescricaoTipoDespesaRPPS, pai); });
    AcoesMenuPrincipal::registraModal(QStringLiteral("Tipo MDE/ASPS"), [](QWidget* pai) { Abre(DescricaoTipoMsc, pai); });
    AcoesMenuPrincipal::registraModal(QStringLiteral("Dotações"), [](QWidget* pai) {
        QString pasta;
        try {
            // Looked up at each opening. An exception leaves `pasta` empty and the screen still
            // opens.
            pasta = pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (const std::exception&) {
            // Without the data folder the screen opens on its first entity and January.
        }
        // Abre expects a function of the context alone, so the folder is bound in by copy.
        Abre([pasta](const ContextoGrade& c) { return DescricaoDotacao(c, pasta); }, pai);
    });
}

} // namespace orvek::tools
