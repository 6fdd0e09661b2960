// Coordinate ranges of a city and the STN code and complement a fund source implies.
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/erros.h"
#include "support/mensagensteste.h"

#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_coordenadas {

using namespace orvek;
using namespace orvek::rules;

namespace {

// Exercises the coordinate checks and the STN source and complement texts against a temporary
// database. The fixture commits three CADCLI rows, one partition per state, and two cities, then
// hands out validators bound to one of those partitions. The chosen partition matters: the city
// table is common to them, but the MG validator is expected to read its bounds with the sign
// reversed. The MensagemRecorder in the first test separates silent refusals from those that raise
// a message.
class Cidades
{
public:
    Cidades()
    {
        fb::Attachment att(banco.params());
        fb::Transaction tr(att);
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (1, 'MT', '2025')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (2, 'MG', '2025')");
        tr.execute("INSERT INTO CADCLI (DB, EST, MEXER) VALUES (3, 'GO', '2025')");
        tr.execute("INSERT INTO TABMUNICIPIO (CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
                   "LONGITUDE_MAXIMA) VALUES ('5103007', -15.98, -14.45, -56.18, -54.85)");
        // Positive bounds as kept for MG: 17 to 19.5 must come out as -19,5 to -17, so minimum and
        // maximum swap places when the sign is reversed.
        tr.execute("INSERT INTO TABMUNICIPIO (CODIGO, LATITUDE_MINIMA, LATITUDE_MAXIMA, LONGITUDE_MINIMA, "
                   "LONGITUDE_MAXIMA) VALUES ('3106200', 17, 19.5, 43, 44.25)");
        // The validators read the file over a connection of their own, so the rows have to be
        // committed first.
        tr.commit();
    }
    std::unique_ptr<TVerificacoesCadastro> validador(int db)
    {
        return std::make_unique<TVerificacoesCadastro>(nullptr, QStringLiteral("1"), banco.file(), QString(), false, db);
    }
    fbtest::TempDatabase banco;
};

TEST(Coordenadas, IntervalosETestes)
{
    Cidades c;
    MensagemRecorder rec;
    auto mt = c.validador(1);
    EXPECT_EQ(mt->GetIntervaloLatitude("5103007"), "Latitude entre: -15,98 e -14,45");
    // Spaces around the city code do not prevent the match.
    EXPECT_EQ(mt->GetIntervaloLongitude(" 5103007 "), "Longitude entre: -56,18 e -54,85");
    // Reading a range must not leave the connection open.
    EXPECT_FALSE(mt->Conexao.connected());
    EXPECT_EQ(mt->GetIntervaloLatitude("9999999"), "");
    EXPECT_EQ(mt->GetIntervaloLatitude("  "), "");
    struct Caso
    {
        const char* cidade;
        const char* valor;
        bool latitude;
        bool permitido;
    };
    // Both bounds are inclusive, and comma or point serves as decimal separator. -54,84 misses the
    // -54,85 limit by a hundredth. An unknown city refuses the value, while an empty city or a
    // blank value leaves nothing to check and passes, even with "x".
    for (const Caso& k :
         {Caso{"5103007", "-15,98", true, true}, Caso{"5103007", "-14.45", true, true}, Caso{"5103007", "-15,5", true, true},
          Caso{"5103007", "-16", true, false}, Caso{"5103007", "-55,75", false, true}, Caso{"5103007", "-54,84", false, false},
          Caso{"9999999", "-15,5", true, false}, Caso{"", "x", true, true}, Caso{"5103007", " ", false, true}}) {
        SCOPED_TRACE(std::string(k.cidade) + " " + k.valor);
        EXPECT_EQ(k.latitude ? mt->LatitudePermitida(k.cidade, k.valor) : mt->LongitudePermitida(k.cidade, k.valor),
                  k.permitido);
    }
    EXPECT_EQ(rec.quantidade(), 0);

    // A value that is not a number: the message, and neither axis lets it through.
    EXPECT_FALSE(mt->LatitudePermitida("5103007", "12,5.3"));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.ultima().texto.startsWith("Erro ao verificar se a latitude está dentro do intervalo permitido! \r"));
    EXPECT_FALSE(mt->LongitudePermitida("5103007", "1.2.3"));
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_TRUE(rec.ultima().texto.startsWith("Erro ao verificar se a longitude esta dentro do intervalo permitido! \r"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);

    // Minas Gerais: stored with the opposite sign.
    auto mg = c.validador(2);
    EXPECT_EQ(mg->GetIntervaloLatitude("3106200"), "Latitude entre: -19,5 e -17");
    EXPECT_TRUE(mg->LatitudePermitida("3106200", "-18,5"));
    // 18,5 lies inside the stored 17 to 19.5, so this fails if the value is compared before the
    // sign is reversed.
    EXPECT_FALSE(mg->LatitudePermitida("3106200", "18,5"));
}

TEST(Coordenadas, FonteEComplementoSTNDoTribunal)
{
    Cidades c;
    auto mt = c.validador(1);
    // The last argument decides the meaning of the result: empty returns the implied code, an
    // equal code returns nothing, and a different one returns a question for the user.
    EXPECT_EQ(mt->RETORNA_FONTE_STN_TCE("1", "1", "500", "0", ""), "1.500");
    EXPECT_EQ(mt->RETORNA_FONTE_STN_TCE("1", "1", "500", "0", "1.500"), "");
    EXPECT_EQ(mt->RETORNA_FONTE_STN_TCE("1", "1", "500", "0", "1.501"),
              "Fonte STN (1.501) incompatível com a Fonte de Recurso (1.500) informada. Continuar mesmo assim ?");
    EXPECT_EQ(mt->RETORNA_FONTE_STN_TCE("1", "3", "500", "0", "1.500"), "") << "3.500 is no STN code";
    EXPECT_EQ(c.validador(3)->RETORNA_FONTE_STN_TCE("2", "540", "", "", ""), "2.540") << "use and group";

    // The first four digits form the complement, 3110000 giving 3110; 9999 is in no complement
    // table and yields nothing.
    EXPECT_EQ(mt->RETORNA_COMPL_STN_TCE("500", "3110000", ""), "3110");
    EXPECT_EQ(mt->RETORNA_COMPL_STN_TCE("500", "9999000", ""), "");
    EXPECT_EQ(mt->RETORNA_COMPL_STN_TCE("500", "3110000", "03110"), "") << "leading zeros do not count";
    EXPECT_EQ(mt->RETORNA_COMPL_STN_TCE("500", "3110000", "3120"),
              "Complemento da Fonte STN (3120) incompatível com o Complemento da Fonte de Recurso (3110) informado. "
              "Continuar mesmo assim ?");
    EXPECT_THROW(mt->RETORNA_COMPL_STN_TCE("500", "31A0000", "3120"), ErroConversao);
}

} // namespace

} // namespace teste_coordenadas
