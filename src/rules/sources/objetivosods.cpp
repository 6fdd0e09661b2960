// Seeding of the 2030 Agenda's 17 sustainable-development goals and their 169 targets, each
// target tied to its goal's key. The same rows serve every state, exercise and partition.
#include "rules/sources/verificacoescadastro.h"

#include "app/dataset/escopogravacao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"

namespace orvek::rules {

namespace {

// Targets per goal, numbered on from 101 in the Agenda's order.
constexpr int metasPorObjetivo[17] = {7, 8, 13, 10, 9, 8, 5, 12, 8, 10, 10, 11, 5, 10, 12, 12, 19};

// The texts this program holds; a code without one is written without a name.
QString nomeObjetivo(int objetivo)
{
    if (objetivo == 1)
        return QStringLiteral("Acabar com a pobreza em todas as suas formas, em todos os lugares");
    // An empty result makes the caller write a null name and count the row as lacking a
    // description.
    return QString();
}

QString nomeMeta(int meta)
{
    if (meta == 101)
        return QStringLiteral("Até 2030, erradicar a pobreza extrema para todas as pessoas em todos os lugares, "
                              "atualmente medida como pessoas vivendo com menos de US$ 1,25 por dia");
    return QString();
}

} // namespace

// Writes one catalogue row, updating it if the key is already in the dataset and inserting it
// otherwise. The caller must have opened cds on the rows of tabela. Failures derived from
// std::exception are turned into false plus a text in VErros, which replaces the previous one, so
// after several refusals only the last remains.
bool TVerificacoesCadastro::gravaLinhaCatalogo(app::TClientDataSet& cds, const QString& tabela, const QString& colunaChave,
                                               const fb::Value& chave, const QList<QPair<QString, fb::Value>>& colunas)
{
    try {
        if (cds.locate(colunaChave, chave))
            cds.edit();
        else {
            cds.append();
            // Only a new row is given a key; an existing one keeps its own, which targets may
            // already reference through FK_OBJETIVO_ODS.
            cds.setValue(QStringLiteral("PK_") + tabela, fb::Value(chaveTemporaria()));
        }
        for (const auto& c : colunas)
            cds.setValue(c.first, c.second);
        cds.post();
        // Saving row by row confines a refusal to the row concerned.
        if (const app::ResultadoGravacao r = app::Grava(*cds.provider()->connection(), {&cds}, {.tolerancia = -1}); !r.ok) {
            // A refused row is dropped from the dataset, but not silently: the row and the
            // database's reason are left in the error text.
            const QString motivo = r.motivo;
            // The refused change would otherwise stay pending in the dataset and go out again with
            // the next row.
            cds.cancelUpdates();
            VErros = QStringLiteral("Erro :") + tabela + QLatin1Char(' ') + chave.toStringOrEmpty() + QStringLiteral(": ")
                     + motivo;
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // The exception may come before the post, with the row still being edited, or after it,
        // with a change waiting to be saved. Each state needs its own undo, so that the dataset
        // can serve the next row.
        if (cds.state() == app::DsState::Edit || cds.state() == app::DsState::Insert)
            cds.cancel();
        if (cds.hasChanges())
            cds.cancelUpdates();
        VErros = QStringLiteral("Erro :") + tabela + QLatin1Char(' ') + chave.toStringOrEmpty() + QStringLiteral(": ")
                 + mensagemDe(e);
        return false;
    }
}

// Works in two passes, goals before targets, because each target stores the key of its goal.
// Running it again updates the same rows, since they are located by code. CDSAUX serves both
// tables and the key lookup, hence the repeated closing and reopening.
void TVerificacoesCadastro::ATUALIZA_OBJETIVO_META_ODS()
{
    VNota.clear();
    try {
        ConexaoExercicio();
        CDSAUX.close();
        CDSAUX.setCommandText(QStringLiteral("select * from objetivo_ods"));
        CDSAUX.open();
        int objetivosSemNome = 0;
        for (int g = 1; g <= 17; ++g) {
            const QString nome = nomeObjetivo(g);
            if (nome.isEmpty())
                ++objetivosSemNome;
            // The result is ignored on purpose of continuing: one refused goal does not stop the
            // others.
            gravaLinhaCatalogo(CDSAUX, QStringLiteral("OBJETIVO_ODS"), QStringLiteral("OBJETIVOODS"),
                               fb::Value(QString::number(g)),
                               {{QStringLiteral("OBJETIVOODS"), fb::Value(QString::number(g))},
                                {QStringLiteral("OBJETIVOODSNOME"), nome.isEmpty() ? fb::Value() : fb::Value(nome)}});
        }
        int metasSemNome = 0;
        // Declared outside the loop so that numbering runs on across goals: goal 1 takes 101 to
        // 107, goal 2 takes 108 to 115, and goal 17 ends at 269.
        int meta = 101;
        for (int g = 1; g <= 17; ++g) {
            CDSAUX.close();
            // The key is read back from the database, which covers goals that existed before as
            // well as those just inserted.
            CDSAUX.setCommandText(QStringLiteral("select pk_objetivo_ods from objetivo_ods where objetivoods = :OBJ"));
            CDSAUX.setParam(QStringLiteral("OBJ"), fb::Value(QString::number(g)));
            CDSAUX.open();
            // A goal that could not be written leaves its targets without a goal key.
            const fb::Value chave = CDSAUX.isEmpty() ? fb::Value() : CDSAUX.value(QStringLiteral("PK_OBJETIVO_ODS"));
            CDSAUX.close();
            CDSAUX.setCommandText(QStringLiteral("select * from meta_ods"));
            CDSAUX.open();
            for (int i = 0; i < metasPorObjetivo[g - 1]; ++i, ++meta) {
                const QString nome = nomeMeta(meta);
                if (nome.isEmpty())
                    ++metasSemNome;
                gravaLinhaCatalogo(CDSAUX, QStringLiteral("META_ODS"), QStringLiteral("METAODS"),
                                   fb::Value(QString::number(meta)),
                                   {{QStringLiteral("FK_OBJETIVO_ODS"), chave},
                                    {QStringLiteral("METAODS"), fb::Value(QString::number(meta))},
                                    {QStringLiteral("METAODSNOME"), nome.isEmpty() ? fb::Value() : fb::Value(nome)}});
            }
        }
        CDSAUX.close();
        // With texts held only for goal 1 and target 101, the counts passed on are 16 goals and
        // 168 targets.
        anotaSemDescricao(QStringLiteral("objetivo_ods"), objetivosSemNome);
        anotaSemDescricao(QStringLiteral("meta_ods"), metasSemNome);
    } catch (const std::exception& e) {
        VErros
            = QStringLiteral("Atualizando Objetivos e Metas ODS ") + QuebraLinha() + QStringLiteral("Erro: ") + mensagemDe(e);
        // Reached only when the run itself breaks off; a single refused row leaves its text in
        // VErros without a message here.
        MensagemOK(VErros, MsgTipo::Erro);
    }
    // Placed after the try block so that the connections are closed after a handled failure too.
    FechaConexoes();
}

} // namespace orvek::rules
