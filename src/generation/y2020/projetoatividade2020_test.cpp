// The project/activity's court number from the run's option, as text and as the select-list
// expression the budget writers put into their queries, on a real Firebird database: both
// forms give the number typed by hand for each code and option.
#include "support/bancofbteste.h"
#include "generation/escritores/comum.h"
#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_projetoatividade2020 {

namespace {

TEST(ProjetoAtividade2020, TheOptionBuildsTheNumberAlikeInCodeAndInSql)
{
    const struct
    {
        const char* codigo;
        const char* opcao;
        const char* esperado;
    } casos[] = {
        // the first character, "0", the characters 2 to 4
        {"2001", "S", "20001"},
        {"1005", "S", "10005"},
        // left-filled with "0" to five
        {"2001", "N", "02001"},
        {"2001", "", "02001"},
        {"15", "N", "00015"},
        // a code of five characters is not cut
        {"20001", "N", "20001"},
        // only "S" counts
        {"2001", "s", "02001"},
    };
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + c.opcao);
        const QString codigo = QString::fromLatin1(c.codigo);
        const QString opcao = QString::fromLatin1(c.opcao);
        EXPECT_EQ(ProjetoAtividadePelaOpcao(codigo, opcao), QString::fromLatin1(c.esperado));
        const QString sql = QStringLiteral("SELECT ") + SqlProjetoAtividadePelaOpcao(QStringLiteral("T.PROJATIV"), opcao)
                            + QStringLiteral(" FROM (SELECT CAST(? AS VARCHAR(5)) AS PROJATIV FROM RDB$DATABASE) T");
        EXPECT_EQ(tr.queryValue(sql, {codigo}).toStringOrEmpty(), QString::fromLatin1(c.esperado));
    }
}

} // namespace

} // namespace teste_projetoatividade2020
