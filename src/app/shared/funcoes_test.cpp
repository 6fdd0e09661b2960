/*
 * Runs the shared conversions on fixed inputs and compares the results with literal expected
 * values. Calls that return text are rows of one table, each a stored call run by a single
 * parameterised test, while numbers, booleans, exceptions and disk work have tests of their own.
 * The access-key tests build one valid key, damage one part at a time and read the message shown
 * through a recorder. The file tests each work in their own temporary folder, which is removed at
 * the end. No test depends on another, so they can run in any order.
 */
#include "app/shared/funcoes.h"

#include "app/shared/erros.h"
#include "support/mensagensteste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_funcoes {

namespace {

// One row of the table. The call is kept as a function, not as its result, so nothing under test
// runs while the table is being built; an exception then fails that row alone.
struct CasoTexto
{
    // Only the pointer is kept, so the name has to outlive the test run; the string literals used
    // in the table do.
    const char* nome;
    std::function<QString()> chamada;
    QString esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoTexto. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const CasoTexto& c, std::ostream* os)
{
    *os << c.nome;
}

class RotinasDeTexto : public ::testing::TestWithParam<CasoTexto>
{};

TEST_P(RotinasDeTexto, DaOResultadoDaRegra)
{
    EXPECT_EQ(GetParam().chamada(), GetParam().esperado);
}

// No name generator is given, so the tests are numbered by position, and a row inserted in the
// middle renumbers those after it. The accented literals become QString as UTF-8, so the source
// must be saved in that encoding. Expected blanks count: in "Rua 7, nº 10" the 7 vanishes and the
// comma turns blank, leaving three blanks before the n; the º, the space and the appended blank
// make three after it. The picture "###.###.##0,00" is 14 wide, so "1.234,50" gets six blanks in
// front.
INSTANTIATE_TEST_SUITE_P(
    Casos, RotinasDeTexto,
    ::testing::Values(
        CasoTexto{"zeros_texto_maior_nao_corta", [] { return ZerosAEsquerda("12345", 3); }, "12345"},
        CasoTexto{"zeros_preenche", [] { return ZerosAEsquerda("7", 4); }, "0007"},
        CasoTexto{"zeros_vazio", [] { return ZerosAEsquerda("", 3); }, "000"},
        CasoTexto{"numero_zeros_corta_digitos", [] { return FormataNumeroZeros("12.345", 3); }, "345"},
        CasoTexto{"numero_zeros_preenche", [] { return FormataNumeroZeros("a1-2", 5); }, "00012"},
        CasoTexto{"numero_zeros_largura_de_um_byte", [] { return FormataNumeroZeros("123", 256); }, ""},
        CasoTexto{"int_zeros", [] { return IntZerosAEsquerda(42, 5); }, "00042"},
        CasoTexto{"int_zeros_corta", [] { return IntZerosAEsquerda(123456, 4); }, "3456"},
        CasoTexto{"replicar", [] { return Replicar(3, u'-'); }, "---"},
        CasoTexto{"replicar_negativo", [] { return Replicar(-1, u'-'); }, ""},
        CasoTexto{"direita_curto", [] { return Direita("abc", 5); }, "abc"},
        CasoTexto{"direita_corta", [] { return Direita("abcdef", 2); }, "ef"},
        CasoTexto{"remove_espacos", [] { return RemoveEspacos(" a b  c "); }, "abc"},
        CasoTexto{"apenas_digitos", [] { return ApenasDigitos("12.345.678/0001-90"); }, "12345678000190"},
        CasoTexto{"somente_numeros", [] { return SomenteNumeros("(65) 3322-1100"); }, "6533221100"},
        CasoTexto{"somente_letras", [] { return SomenteLetras("Rua 7, nº 10"); }, "Rua   n   "},
        CasoTexto{"maiusculas_ascii", [] { return MaiusculasAscii("ação total"); }, "AçãO TOTAL"},
        CasoTexto{"remove_acentos_letras", [] { return RemoveAcentos("àâãáêéíôõóûúüçÀÂÃÁÊÉÍÔÕÓÛÚÜÇ"); },
                  "aaaaeeiooouuucAAAAEEIOOOUUUC"},
        CasoTexto{"remove_acentos_sinais", [] { return RemoveAcentos("nº 1° 2ª & *?!@#$%´`¨^~\"'"); },
                  QString("no 1o 2a E ") + QString(14, u' ')},
        CasoTexto{"remove_acentos_fora_da_lista", [] { return RemoveAcentos("èñ-+"); }, "èñ-+"},
        CasoTexto{"remove_quebras", [] { return RemoveQuebrasLinha("a\r\nb\nc\rd"); }, "abcd"},
        CasoTexto{"troca_caractere", [] { return TrocaCaractere("1.234.5", u'.', u','); }, "1,234,5"},
        CasoTexto{"sublinhado", [] { return TrocaEspacoPorSublinhado("a b  c"); }, "a_b__c"},
        CasoTexto{"quebra_linha", [] { return QuebraLinha(); }, "\r"},
        CasoTexto{"iif", [] { return Iif(false, "S", "N"); }, "N"},
        CasoTexto{"cnpj_cpf_14", [] { return FormataCnpjCpf("12 345678000190"); }, "12.345.678/0001-90"},
        CasoTexto{"cnpj_cpf_12", [] { return FormataCnpjCpf("123456789012"); }, "12.345.67890-12"},
        CasoTexto{"cnpj_cpf_11", [] { return FormataCnpjCpf("123.456.789-01"); }, "123.456.789-01"},
        CasoTexto{"cnpj_cpf_outro", [] { return FormataCnpjCpf("12-34"); }, "1234"},
        CasoTexto{"fone_10", [] { return FormataMascara("65 3322-1100", "FONE"); }, "(65)3322-1100"},
        CasoTexto{"fone_11", [] { return FormataMascara("65999887766", "FONE"); }, "(65)99988-7766"},
        CasoTexto{"fone_11_com_zero", [] { return FormataMascara("06533221100", "FONE"); }, "(065)3322-1100"},
        CasoTexto{"fone_curto", [] { return FormataMascara("33221100", "FONE"); }, "(00)3322-1100"},
        CasoTexto{"fone_sem_digitos", [] { return FormataMascara("--", "FONE"); }, ""},
        CasoTexto{"fone_longo_usa_dez_primeiros", [] { return FormataMascara("123456789012", "FONE"); }, "(12)3456-7890"},
        CasoTexto{"cpf", [] { return FormataMascara("12345678901", "CPF"); }, "123.456.789-01"},
        CasoTexto{"cpf_outro_tamanho", [] { return FormataMascara("123.456.789-01", "CPF"); }, "123.456.789-01"},
        CasoTexto{"cnpj", [] { return FormataMascara("12345678000190", "CNPJ"); }, "12.345.678/0001-90"},
        CasoTexto{"ie", [] { return FormataMascara("123456789012", "IE"); }, "123.456.789.012"},
        CasoTexto{"rg_9", [] { return FormataMascara("123456789", "RG"); }, "12.345.678-9"},
        CasoTexto{"rg_8", [] { return FormataMascara("12345678", "RG"); }, "12.345.678"},
        CasoTexto{"tipo_desconhecido", [] { return FormataMascara("12345678", "XYZ"); }, ""},
        CasoTexto{"valor_mascara_milhar", [] { return FormataValorMascara("###.###.##0,00", 1234.5); }, "      1.234,50"},
        CasoTexto{"valor_mascara_milhoes", [] { return FormataValorMascara("###.###.##0,00", 1234567.891); }, "  1.234.567,89"},
        CasoTexto{"valor_mascara_pequeno", [] { return FormataValorMascara("###.###.##0,00", 0.5); }, "          0,50"},
        CasoTexto{"valor_mascara_negativo", [] { return FormataValorMascara("###.###.##0,00", -1234.5); }, "     -1.234,50"},
        CasoTexto{"valor_mascara_negativo_sem_milhar", [] { return FormataValorMascara("###.###.##0,00", -234.5); },
                  "       -234,50"},
        CasoTexto{"valor_mascara_meio_arredonda_para_cima", [] { return FormataValorMascara("##0,00", 0.125); }, "  0,13"},
        CasoTexto{"valor_mascara_sem_decimais", [] { return FormataValorMascara("###.##0", 1234.4); }, "  1.234"},
        CasoTexto{"codigo_receita", [] { return FormataCodigoReceita("1.1.1.2.50.1.1"); }, "1.1.1.2.50.1.1.00.00.00"},
        CasoTexto{"codigo_receita_16", [] { return FormataCodigoReceita("1112501101020399"); }, "1.1.1.2.50.1.1.01.02.03"},
        CasoTexto{"codigo_receita_longo", [] { return FormataCodigoReceita("11125011010203999999"); },
                  "1.1.1.2.50.1.1.01.02.03"},
        CasoTexto{"natureza_receita", [] { return FormataNaturezaReceita("1112.50.1.1"); }, "1112.50.1.1.00.00.00.00"},
        CasoTexto{"natureza_receita_longa", [] { return FormataNaturezaReceita("11125011010203049"); },
                  "1112.50.1.1.01.02.03.04"},
        CasoTexto{"subtrai_barra_longo", [] { return SubtraiMeses("01/2025", 1); }, "12/2024"},
        CasoTexto{"subtrai_sem_barra_curto", [] { return SubtraiMeses("2401", 2); }, "2311"},
        CasoTexto{"subtrai_barra_curto_ano_negativo", [] { return SubtraiMeses("01/00", 1); }, "12/99"},
        CasoTexto{"subtrai_sem_barra_longo", [] { return SubtraiMeses("202503", 15); }, "202312"},
        CasoTexto{"subtrai_zero_meses", [] { return SubtraiMeses("05/2025", 0); }, "05/2025"},
        CasoTexto{"ultimo_dia_texto_30", [] { return UltimoDiaMesTexto("04", "2025"); }, "30"},
        CasoTexto{"ultimo_dia_texto_fev_bissexto", [] { return UltimoDiaMesTexto("2", "2024"); }, "29"},
        CasoTexto{"ultimo_dia_texto_fev_1900", [] { return UltimoDiaMesTexto("02", "1900"); }, "28"},
        CasoTexto{"ultimo_dia_texto_fora", [] { return UltimoDiaMesTexto("13", "2025"); }, ""},
        CasoTexto{"data_por_extenso", [] { return DataPorExtenso("05/03/2025"); }, "05 de março de 2025"},
        CasoTexto{"data_por_extenso_vazia", [] { return DataPorExtenso("   "); }, ""}));

// "5" is month 05, which has 31 days: the month text is read as a number first.
TEST(UltimoDiaMesTexto, MesSemZeroEhOMesmoMes)
{
    EXPECT_EQ(UltimoDiaMesTexto("5", "2025"), "31");
    EXPECT_EQ(UltimoDiaMesTexto("05", "2025"), "31");
}

// The blank test covers the space character only, so a tab counts as content.
TEST(EmBranco, ExaminaTodosOsCaracteres)
{
    EXPECT_TRUE(EmBranco(""));
    EXPECT_TRUE(EmBranco("   "));
    // The letter sits at position 301, beyond what a one-byte length or index could reach, so a
    // scan that stopped or wrapped at 255 would wrongly report a blank text.
    EXPECT_FALSE(EmBranco(QString(300, u' ') + u'a'));
    EXPECT_FALSE(EmBranco("\t"));
}

TEST(EhNumeroEhLetra, ListasDaRegra)
{
    EXPECT_TRUE(EhNumero("7"));
    // The empty text needs its own answer: a plain substring search finds it in every string,
    // which would make it a digit.
    EXPECT_FALSE(EhNumero(""));
    EXPECT_FALSE(EhNumero("a"));
    EXPECT_TRUE(EhLetra(" "));
    EXPECT_TRUE(EhLetra("w"));
    EXPECT_FALSE(EhLetra("é"));
    EXPECT_FALSE(EhLetra("1"));
}

// Covers the full century rule (1900 has 28 days in February, 2000 has 29) and the months just
// outside the year. Month 13 of 2025 rolls to January 2026, and the day before its first is 31.
TEST(UltimoDiaMes, ViradaDeAnoEBissextos)
{
    struct
    {
        int mes, ano, dia;
    } casos[] = {
        {1, 2025, 31}, {2, 2024, 29},  {2, 2025, 28},  {2, 1900, 28}, {2, 2000, 29},
        {4, 2025, 30}, {12, 2025, 31}, {13, 2025, 31}, {0, 2025, 31},
    };
    for (auto c : casos)
        EXPECT_EQ(UltimoDiaMes(c.mes, c.ano), c.dia) << c.mes << "/" << c.ano;
    // Month 0 is tolerated and yields 31, but a month further below raises instead of returning a
    // number.
    EXPECT_THROW(UltimoDiaMes(-3, 2025), ErroConversao);
}

TEST(DiasDoMes, FormasDeData)
{
    // With two bars the month is the middle field, with one bar it is the first. "10/02/25" proves
    // the choice: reading the 10 as the month would give 31 instead of 28.
    EXPECT_EQ(DiasDoMes("15/02/2024"), 29);
    EXPECT_EQ(DiasDoMes("02/23"), 28);
    EXPECT_EQ(DiasDoMes("02/24"), 29);
    EXPECT_EQ(DiasDoMes("04/2025"), 30);
    EXPECT_EQ(DiasDoMes("10/01/2025"), 31);
    EXPECT_EQ(DiasDoMes("10/02/25"), 28);
}

TEST(AnoBissextoTexto, AnosDeDoisDigitos)
{
    EXPECT_TRUE(AnoBissextoTexto("24"));   // 1924
    EXPECT_TRUE(AnoBissextoTexto("08"));   // 2008
    EXPECT_FALSE(AnoBissextoTexto("19"));  // 2019
    // This rule is looser than the one behind UltimoDiaMesTexto, which gives February 1900 only 28
    // days, so the two cannot be swapped for century years.
    EXPECT_TRUE(AnoBissextoTexto("1900")); // divisible by 4 is enough here
    EXPECT_THROW(AnoBissextoTexto("xx"), ErroConversao);
}

TEST(ConversoesDeTexto, TextoNaoNumericoLevantaErroDeConversao)
{
    EXPECT_THROW(SubtraiMeses("ab/2025", 1), ErroConversao);
    EXPECT_THROW(UltimoDiaMesTexto("mar", "2025"), ErroConversao);
    EXPECT_THROW(UltimoDiaMesTexto("02", "ano"), ErroConversao);
    // Every part of this text is a number, but February has no day 31, so a date missing from the
    // calendar raises just like letters do.
    EXPECT_THROW(DataPorExtenso("31/02/2025"), ErroConversao);
}

TEST(DataVazia, FormasVazias)
{
    // Masks with blanks, zeros and the zero date all count as empty, the last in both day-first
    // and month-first order. The value is appended to the failure message because the loop would
    // otherwise hide which form failed.
    for (const char* v : {"", "  ", "/  /", " /  / ", "30.12.1899", "12/30/1899", "00/00/0000", "00000000", "//"})
        EXPECT_TRUE(DataVazia(v)) << v;
    // The near misses: 30/12 in another year is a real date, and a lone "0" is not one of the
    // empty forms.
    for (const char* v : {"01/01/2025", "30/12/1900", "0"})
        EXPECT_FALSE(DataVazia(v)) << v;
}

TEST(Arredonda, MeiasCasasParaLongeDoZero)
{
    // 0.125 has an exact binary form, so it is a true half and shows the direction of rounding;
    // the next line shows that negative halves move away from zero too.
    EXPECT_DOUBLE_EQ(Arredonda2(0.125), 0.13);
    EXPECT_DOUBLE_EQ(Arredonda2(-0.125), -0.13);
    EXPECT_DOUBLE_EQ(Arredonda2(2.675), 2.67); // the double below 2.675
    EXPECT_DOUBLE_EQ(Arredonda(1.23456, 3), 1.235);
    EXPECT_DOUBLE_EQ(Arredonda(9.995, 0), 10.0);
    EXPECT_DOUBLE_EQ(Arredonda(1234567.891, 2), 1234567.89);
}

// Repeats the picture and rounding rules on Decimal, with values a double would get wrong. Near
// ten trillion doubles are 1/512 apart, so 9999999999999.995 would be held as about .99414 and end
// in ,99; the exact value carries into a fourteenth digit. That result is also one character wider
// than its picture and is still returned whole. -0.004 rounds to zero and loses its sign.
TEST(ValoresExatos, MascaraEArredondamentoSemPassarPorDouble)
{
    struct
    {
        const char* valor;
        const char* mascara;
        QString esperado;
    } casos[] = {
        {"1234.5", "###.###.##0,00", "      1.234,50"},
        {"-234.5", "###.###.##0,00", "       -234,50"},
        {"0.125", "##0,00", "  0,13"},
        {"-0.004", "##0,00", "  0,00"},
        {"9999999999999.995", "#.###.###.###.##0,00", "10.000.000.000.000,00"},
        {"1234", "###.##0", "  1.234"},
    };
    // The values go in as text because a double literal would already have lost the exactness
    // being tested.
    for (const auto& c : casos)
        EXPECT_EQ(FormataValorMascara(QString::fromLatin1(c.mascara), Decimal::fromString(QString::fromLatin1(c.valor))), c.esperado)
            << c.valor;
    EXPECT_EQ(Arredonda2(Decimal::fromString(u"2.675")).toString(), "2.68"); // exact: the half rounds up
    EXPECT_EQ(Arredonda(Decimal::fromString(u"-2.345"), 2).toString(), "-2.35");
}

// --- NF-e access key --------------------------------------------------------------

// A key with valid parts and its check digit computed by the layout's modulo 11.
QString chaveValida()
{
    // UF 51, 2301 (Jan 2023), CNPJ 11222333000181, model 55, series 001, number, type, code
    const QString base = "51"
                         "2301"
                         "11222333000181"
                         "55"
                         "001"
                         "000000123"
                         "1"
                         "12345678";
    int soma = 0, peso = 2;
    // Weights run from the rightmost digit, 2 to 9 and then 2 again, so the loop must go
    // backwards. For this base the sum is 449.
    for (int i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so they become 0.
    // Here 449 leaves 9 and the check digit is 2.
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

// Overwrites as many characters as por has, from a 1-based position, so the key keeps its 44
// characters. The text is taken by value, leaving the caller's valid key ready for the next case.
QString trocaEm(QString s, int pos1, const QString& por)
{
    s.replace(pos1 - 1, por.size(), por);
    return s;
}

TEST(ValidaChaveNFe, ChaveValidaPassaSemMensagem)
{
    MensagemRecorder rec;
    EXPECT_TRUE(ValidaChaveNFe(chaveValida()));
    // A valid key must return true and also show nothing, so the recorder is checked as well as
    // the result.
    EXPECT_TRUE(rec.vazio());
}

// Most of these changes also spoil the check digit, so the expected texts fix the order of the
// checks. With state code 99 the sum becomes 489 and calls for digit 6 instead of 2, yet the state
// message is the one shown.
TEST(ValidaChaveNFe, PrimeiraFalhaEhMostradaComTituloErro)
{
    const QString ok = chaveValida();
    // Taken from the clock so that the issue date lies in the future whenever the test runs: in
    // 2025 it gives "26", and the message quotes '2601'.
    const QString anoFuturo = QString::number((QDate::currentDate().year() + 1) % 100).rightJustified(2, u'0');
    struct
    {
        QString chave;
        QString texto;
    } casos[] = {
        {ok.left(43), "Chave da NF-e precisa conter 44 caracteres. \rEsta Contem: '43'"},
        {trocaEm(ok, 1, "99"), "O Código UF informado na chave de acesso é inválido.\rCódigo: '99'"},
        {trocaEm(ok, 5, "13"), "A Data de Emissão informada na chave de acesso é inválida.\rCódigo: '2313'"},
        {trocaEm(ok, 3, anoFuturo),
         "A Data de Emissão informada na chave de acesso é inválida.\rCódigo: '" + anoFuturo + "01'"},
        {trocaEm(ok, 7, "11222333000182"), "O CNPJ informado na chave de acesso é inválida.\rCNPJ: '11222333000182'"},
        {trocaEm(ok, 21, "65"), "O Modelo da Nota Fiscal é inválida.\rCódigo: '65'"},
        {trocaEm(ok, 44, QString::number((ok.at(43).digitValue() + 1) % 10)), "O Digito Verificador da Chave NF-e é inválido."},
        {trocaEm(ok, 30, "X"), "A Chave da NF-e deve conter somente números.\rCaractere inválido: 'X'"},
    };
    for (const auto& c : casos) {
        // A new recorder for each case keeps the count below at one message per key.
        MensagemRecorder rec;
        EXPECT_FALSE(ValidaChaveNFe(c.chave)) << c.chave.toStdString();
        // Stops the test when no message came, because the lines after it read the last one.
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(rec.ultima().texto, c.texto);
        EXPECT_EQ(rec.ultima().titulo, "Erro");
        EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    }
}

// --- files ---------------------------------------------------------------------------

void escreve(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    // ASSERT_TRUE returns from the function it stands in, which therefore has to be void. A
    // failure here does not stop the calling test, which goes on without the file. The file is
    // closed, and its bytes written out, when f goes out of scope.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// An unreadable file and an empty one both give empty bytes, so callers compare against content
// that is not empty.
QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(MD5Arquivo, DigestoEmMaiusculas)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.txt");
    escreve(a, "abc");
    EXPECT_EQ(MD5Arquivo(a), "900150983CD24FB0D6963F7D28E17F72");
    // A missing file gives an empty text rather than an exception.
    EXPECT_EQ(MD5Arquivo(dir.filePath("falta.txt")), "");
}

TEST(CopiaArquivo, CopiaSobreDestinoSomenteLeituraEApagaOrigem)
{
    QTemporaryDir dir;
    const QString origem = dir.filePath("origem.pdf");
    const QString destino = dir.filePath("destino.pdf");
    // Three mebibytes plus 17 bytes, so a copy made in blocks of a power of two ends with a
    // partial block.
    QByteArray grande(3 * 1048576 + 17, '\0');
    // The step 31 shares no factor with 256, so every byte value appears, line ends and zeros
    // included, and a text-mode conversion would show.
    for (int i = 0; i < grande.size(); ++i)
        grande[i] = char(i * 31);
    escreve(origem, grande);
    escreve(destino, "antigo");
    // Has to follow the write of the old content, since a read-only file could not be opened for
    // writing.
    QFile::setPermissions(destino, QFile::ReadOwner);

    EXPECT_TRUE(CopiaArquivo(origem, destino, true));
    EXPECT_EQ(le(destino), grande);
    EXPECT_FALSE(QFile::exists(origem));
}

TEST(CopiaArquivo, FalhaSemTocarNoDestino)
{
    QTemporaryDir dir;
    const QString destino = dir.filePath("destino.txt");
    escreve(destino, "guardado");
    EXPECT_FALSE(CopiaArquivo(dir.filePath("nao_existe.txt"), destino, false));
    // A failed copy must leave the earlier content whole, not cut or emptied.
    EXPECT_EQ(le(destino), "guardado");
    EXPECT_FALSE(CopiaArquivo(destino, dir.filePath("sem_pasta/x.txt"), false));
}

TEST(CopiaArquivo, ArquivoSobreSiMesmoNaoSePerde)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.txt");
    escreve(a, "conteudo");
    // With deletion requested, removing the source would destroy the only copy, so copying a file
    // onto itself succeeds and leaves it in place.
    EXPECT_TRUE(CopiaArquivo(a, a, true));
    EXPECT_EQ(le(a), "conteudo");
}

TEST(ApagaArquivos, ApagaSoOsQueCasamComAMascara)
{
    QTemporaryDir dir;
    for (const char* n : {"a.xml", "b.XML", "c.txt", ".oculto.xml"})
        escreve(dir.filePath(n), "x");
    // A folder whose name fits the mask: only files may be deleted, so it has to survive, as does
    // the hidden file that fits it too.
    QDir(dir.path()).mkdir("pasta.xml");
    ApagaArquivos(dir.filePath("*.xml"));
    EXPECT_FALSE(QFile::exists(dir.filePath("a.xml")));
    EXPECT_FALSE(QFile::exists(dir.filePath("b.XML"))); // masks match as on the suite's Windows side
    EXPECT_TRUE(QFile::exists(dir.filePath("c.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath(".oculto.xml")));
    EXPECT_TRUE(QDir(dir.filePath("pasta.xml")).exists());
}

// A minimal file holding a version resource's fixed part: signature, structure
// version, then the file version 8.0.4.78 (MS = 8<<16 | 0, LS = 4<<16 | 78).
TEST(VersaoArquivo, QuatroNumerosSemSeparadores)
{
    QTemporaryDir dir;
    const QString exe = dir.filePath("aux.exe");
    // Filler in front puts the signature at offset 64, so it has to be searched for instead of
    // being read at the start.
    QByteArray dados(64, 'M');
    // Lowest byte first, the order of the version resource on disk, whatever the byte order of the
    // machine running the test.
    auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // Each 32-bit value packs two numbers, high half first: 8 and 0, then 4 and 78, which joined
    // without separators give "80478". The closing zeros fill the rest of the fixed part.
    dados += le32(0xFEEF04BD) + le32(0x00010000) + le32(8u << 16) + le32((4u << 16) | 78u) + QByteArray(40, '\0');
    escreve(exe, dados);
    EXPECT_EQ(VersaoArquivo(exe), "80478");

    const QString semVersao = dir.filePath("nada.exe");
    escreve(semVersao, QByteArray(100, 'x'));
    EXPECT_EQ(VersaoArquivo(semVersao), "0");
    // A missing file gives the same "0" as one without version data, unlike MD5Arquivo, which
    // answers with an empty text.
    EXPECT_EQ(VersaoArquivo(dir.filePath("falta.exe")), "0");
}

} // namespace

} // namespace teste_funcoes
