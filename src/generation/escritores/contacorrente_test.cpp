// The current account of the journal lines: its building blocks, its text for
// every account tag with the findings each raises (the database reads answered
// by a stand-in), the seam to the generator module (run log, revenue table), and
// the reads on a real database with two partitions and two entities.
#include "generation/escritores/contacorrente.h"
#include "support/casopelonometeste.h"
#include "support/contacorrenteteste.h"
#include "support/caminhosteste.h"

#include "support/bancofbteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/formatacao.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contacorrente {

namespace {

using casopelonome::PrintTo;

using namespace testecontacorrente;

// It serves twice: as the prefix of the numbered finding codes (".0001", ".0016" and so on) and as
// the file name the run log must carry for a finding. The module test sets the same literal as the
// file's tag, so the two spellings have to stay equal.
const QString ArqJ = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
// The rows of tags 13, 14 and 38 without revenue code share this hint, although each has its own
// finding code; a new wording has to hold for all three.
const QString DicaReceitaNaoInformada
    = QStringLiteral("Completar categoria de receita no Diário > Manutenção de Lançamentos ou Lançamentos Independentes");

// Writes an expected finding as one text: code, type, record, title, problem and hint joined by
// '|'. The tests compare it as a string with what the collecting sink holds, so the order of the
// fields and the separator must match that list exactly. The supplier test also relies on a '|'
// following the code.
QString achado(const QString& codigo, const QString& tipo, int registro, const QString& titulo, const QString& problema,
               const QString& dica)
{
    return QStringList{codigo, tipo, QString::number(registro), titulo, problema, dica}.join('|');
}

// This finding has no file prefix in its code and carries record 0, where the numbered ones carry
// the line's record, 7. The problem text ends right after the tag, with no full stop, unlike the
// debt variant below.
QString receitaVazia(int t)
{
    return achado("RECEITA", "A", 0, "Localizar Receita", QStringLiteral("Cód. Receita está vazio (tag %1)").arg(t),
                  "Verifique lançamentos envolvendo conta contábil: 11111190100");
}

// The warning of a debt line of tag `tag` without its revenue code, whose hint names the
// settings screen `tela` (with what follows it) before the ledger's lines.
QString receitaVaziaDaDivida(const char* tag, const QString& tela)
{
    // Here a full stop follows the tag. `tela` has to end so that " nos lançamentos" can follow
    // it: "Dívida Ativa Tributária, ou" gives "... > Dívida Ativa Tributária, ou nos lançamentos
    // contábeis ...". The tag comes as text because it is pasted as written.
    return achado("RECEITA", "A", 0, "Localizar Receita",
                  QStringLiteral("Cód. Receita está vazio (tag %1).").arg(QString::fromLatin1(tag)),
                  "Verifique no Quelmar > Configurações > Lancto Manual > " + tela
                      + " nos lançamentos contábeis envolvendo a conta : 11111190100");
}

// Takes the tag as text, not as a number, because a tag such as "4A" is reported exactly as it
// stands in the line. The same finding answers for a numeric tag that has no rule, such as 28 or
// 84.
QString tagSemRegra(const QString& t)
{
    return achado(ArqJ + ".0010", "A", 7, "Formatação da ContaCorrente",
                  "Verificar formatação da ContaCorrente para a tag: " + t,
                  "Verificar a tag da conta contábil 11111190100 no plano de contas do TCE (CONPLA_TCE).");
}

// The missing number and the missing type of a contract share code and level and differ in title
// and problem, so the flag picks the text. When both are missing, the number's finding comes
// first; a contract with number but without type raises the second alone.
QString contratoZerado(bool numero)
{
    return numero ? achado(ArqJ + ".0016", "E", 7, "Número de Contrato Zerado",
                           "Não relacionado o Número do Contrato, que pertence o Lançamento no Diario (N.Controle): "
                           "\"101\"",
                           "Módulo Dadire > Diario > Conta Contabil: 11111190100")
                  : achado(ArqJ + ".0016", "E", 7, "Tipo do Contrato Zerado",
                           "Não relacionado o Tipo de Contrato, que pertence o Lançamento no Diario (N.Controle): "
                           "\"101\"",
                           "Módulo Dadire > Diario > Conta Contabil: 11111190100");
}

// Expected whenever a supplier tag meets supplier type "3" or a blank one; the current account is
// still composed in full beside it. ArqJ has to stay defined above this constant and the table
// below, because objects of one source file are initialised in the order of their definition.
const QString FornecedorInvalido = achado(
    ArqJ + ".0001", "E", 7, "Tipo de Fornecedor",
    "Tipo de Fornecedor invalido ou não informado. Lançto Sequencial (Diário): \"101\"",
    "Módulo Dadire > Fornecedores > Tipo de Fornecedor > Informe. (Obs.: Se for Carga Inicial, será preciso corrigir o "
    "fornecedor no ziduze e no diário informar o cnpj correto na geração dos lançamentos iniciais)");

// One row of the table: a change to the base scenario and the complete result it must give, text
// and findings together.
struct CasoTag
{
    // It becomes the last part of the test's name, so it must be unique, not empty and made of
    // plain letters and digits; googletest refuses other names.
    const char* nome;
    std::function<void(Cenario&)> preparar;
    QString esperado;
    // In the order in which the composition raises them; an empty list means that the line must
    // raise none.
    QStringList achados;
};

// Turns a row's assignments into a lambda without captures. It is variadic because the
// preprocessor splits the argument at commas inside braces, as in TOrgaoUnidade{"03", "02"}, and
// __VA_ARGS__ joins them again. The last semicolon is supplied here. The macro is undefined after
// the table, so that so short a name does not reach other code.
#define T(...) [](Cenario& s) { __VA_ARGS__; }

// A row lists just what differs from the base line, which carries sequence 101, record 7 and
// account 11111190100. Neighbouring rows fix which source wins. For tag 30 the line's own act
// gives 00123/2026; with a budget change of law 999 of 2024, type 6 prints the budget law,
// 01500/2025, while type 11 prints the change's own, 00999/2024. Likewise the sub-element of the
// commitment wins over the category of the former year: with 08 and 05 both at hand, the
// allocation shows 08.
const CasoTag CasosTag[] = {
    {"Tag1Banco", T(s.l.TAG = "1"), Banco, {}},
    {"Tag1BancoAgenciaXmlSemDigito", T(s.l.TAG = "1"; s.l.AGENCIA_XML = "1234X"; s.l.CCBCO_DIG = ""), "001|1234X|123456|1", {}},
    {"Tag1BancoZeroAEsquerda",
     T(s.l.TAG = "1"; s.c.CkZeroAEsquerdaNaContaBancaria = "S"; s.l.AGENCIA_XML = "99"),
     "001|0000001234|00000000012345-6|1",
     {}},
    {"Tag3Pessoa", T(s.l.TAG = "3"), Pessoa, {}},
    {"Tag3FornecedorTipo3", T(s.l.TAG = "3"; s.l.forn_tipo = "3"), Pessoa, {FornecedorInvalido}},
    {"Tag24FornecedorEmBranco",
     T(s.l.TAG = "24"; s.l.forn_tipo = " "),
     "02|001|000123/2026|" + Alocacao + "|" + Pessoa + "|0",
     {FornecedorInvalido}},
    {"Tag4", T(s.l.TAG = "4"), Pessoa + "|" + Fonte, {}},
    {"Tag5", T(s.l.TAG = "5"), Pessoa + "|2026|03", {}},
    {"Tag6DoacaoSemCodigoTce",
     T(s.l.TAG = "6"; s.l.BALCO = "45122020200"; s.l.COD_TCE = ""; s.l.CODIGO_PAT = "77"),
     "|" + Fonte,
     {achado("CODIGO DO TCE EM BRANCO", "A", 0, "Verificar código do tce no lançamento de doação de patrimônio",
             "Em Lancamento Manual > 25-Patrimônio > 25.02-Doações  : \"77\" ",
             "Registrar o CÓDIGO DO TCE que efetuou a doação do bem")}},
    {"Tag6Conta35SemRecebedor", T(s.l.TAG = "6"; s.l.BALCO = "35111010000"), "1111111|" + Fonte, {}},
    {"Tag6Conta3511209Concessor",
     T(s.l.TAG = "6"; s.l.BALCO = "35112090000"; s.l.ORGAOCONCESSOR = "3333333"; s.l.ORGAORECEBEDOR = "9"),
     "3333333|" + Fonte,
     {}},
    {"Tag6Conta45Concessor", T(s.l.TAG = "6"; s.l.BALCO = "45111010000"; s.l.ORGAOCONCESSOR = "6666666"), "6666666|" + Fonte, {}},
    {"Tag69Conta4511209Recebedor",
     T(s.l.TAG = "69"; s.l.BALCO = "45112090000"; s.l.ORGAORECEBEDOR = "4444444"),
     "4444444|" + Fonte,
     {}},
    {"Tag6OutraConta", T(s.l.TAG = "6"), "1111111|" + Fonte, {}},
    {"Tag7", T(s.l.TAG = "7"; s.l.ORGAORECEBEDOR = "5555555"), "5555555|" + Fonte + "|1|2026|03", {}},
    {"Tag8", T(s.l.TAG = "8"), Fonte, {}},
    {"Tag9", T(s.l.TAG = "9"), Curta + "|" + Fonte, {}},
    {"Tag9SemReceita", T(s.l.TAG = "9"; s.l.ESPRC_CODIGO = ""), ".|" + Fonte, {receitaVazia(9)}},
    {"Tag10TipoDaAlteracao", T(s.l.TAG = "10"; s.l.DESALD = "55"; s.q.r1["55"].TIPOALTERACAO = "11"), Alocacao + "|11", {}},
    {"Tag83MesmaAlteracao", T(s.l.TAG = "83"; s.l.DESALD = "55"; s.q.r1["55"].TIPOALTERACAO = "11"), Alocacao + "|1", {}},
    {"Tag83TipoDaLinha",
     T(s.l.TAG = "83"; s.l.DESALD = "55"; s.l.TIPO_ALTERACAO_LOA = "3"; s.q.r1["55"].TIPOALTERACAO = "11"),
     Alocacao + "|3",
     {}},
    {"Tag10SemAlteracao", T(s.l.TAG = "10"), Alocacao + "|0", {}},
    {"Tag10AlteracaoSemDecreto", T(s.l.TAG = "10"; s.l.DESALD = "56"), Alocacao + "|0", {}},
    {"Tag11", T(s.l.TAG = "11"), Alocacao, {}},
    {"Tag12", T(s.l.TAG = "12"), "02|001|" + Documento, {}},
    {"Tag12UnidadeZeroADireita", T(s.l.TAG = "12"; s.c.CkZeroADireitaNaUnidade = "S"), "02|010|" + Documento, {}},
    {"Tag13SemReceita",
     T(s.l.TAG = "13"; s.l.ESPRC_CODIGO = ""),
     ".",
     {achado(ArqJ + ".0002", "A", 7, "Cód. Receita Não Informada (tag 13)",
             "Cód. Receita Não Informada para Nro de Controle: 101", DicaReceitaNaoInformada)}},
    {"Tag14TerminaComSeparador", T(s.l.TAG = "14"), Curta + "|" + Fonte + "|", {}},
    {"Tag14SemReceita",
     T(s.l.TAG = "14"; s.l.ESPRC_CODIGO = ""),
     ".|" + Fonte + "|",
     {achado(ArqJ + ".0003", "A", 7, "Cód. Receita Não Informada (tag 14)",
             "Cód. Receita Não Informada para Nro de Controle: 101", DicaReceitaNaoInformada)}},
    {"Tag15SequenciaDoTce",
     T(s.l.TAG = "15"; s.l.GRUPO_PAT = "10"; s.l.CHAPA_PAT = "555"; s.l.IMOV_MATRICULA = "10555"; s.q.bens["10|555"] = "000123"),
     "000123",
     {}},
    {"Tag15SemSequencia",
     T(s.l.TAG = "15"; s.l.GRUPO_PAT = "10"; s.l.CHAPA_PAT = "555"; s.l.IMOV_MATRICULA = "10555"),
     "10555",
     {}},
    {"Tag16SemContrato",
     T(s.l.TAG = "16"; s.l.ANO_CONTRATO = "2025"),
     "00000000000/0000|00000000000/2025|00",
     {contratoZerado(true), contratoZerado(false)}},
    {"Tag16Contrato",
     T(s.l.TAG = "16"; s.l.CONT_NUMERO = "0012"; s.l.ANO_CONTRATO = "2025"; s.l.CONT_NUMADITIVO = "01/2025";
       s.l.CONT_TIPO = "01"),
     "00000000012/2025|00001/2025|01",
     {}},
    {"Tag16AditivoCurtoTipoZerado",
     T(s.l.TAG = "16"; s.l.CONT_NUMERO = "0012"; s.l.ANO_CONTRATO = "2025"; s.l.CONT_NUMADITIVO = "01/2025"),
     "00000000012/2025|00001/2025|00",
     {contratoZerado(false)}},
    {"Tag16ContratoXmlD",
     T(s.l.TAG = "16"; s.c.vsZOVEV_Contrato = "D"; s.l.CONTRATO_XML = "12/2025"; s.l.CONT_NUMERO = "9999";
       s.l.ANO_CONTRATO = "2025"; s.l.CONT_TIPO = "02"),
     "00000000012/2025|00000000000/2025|02",
     {}},
    {"Tag17SemAditivo", T(s.l.TAG = "17"; s.l.CONV_NUMERO = "12"; s.l.ANO_CONV = "2025"), "00000000012/2025|00000000000/2025", {}},
    {"Tag17ComAditivo",
     T(s.l.TAG = "17"; s.l.CONV_NUMERO = "12"; s.l.ANO_CONV = "2025"; s.l.CONV_NUMADITIVO = "3"; s.l.CONVENIO_ADIT_ANO = "2026"),
     "00000000012/2025|00000000003/2026",
     {}},
    {"Tag18",
     T(s.l.TAG = "18"; s.l.PGTODOC_NUMDOCUMENTO = "NF123"; s.l.PGTODOC_TIPODOCUMENTO = "01"; s.l.PGTO_NUMERO = "45"),
     "NF123|01|45",
     {}},
    {"Tag20", T(s.l.TAG = "20"), "02|001|" + Documento + "|2026|03", {}},
    {"Tag21SequenciaDoTce",
     T(s.l.TAG = "21"; s.l.GRUPO_PAT = "20"; s.l.CHAPA_PAT = "8"; s.l.MOV_NUMRP = "208"; s.q.bens["20|8"] = "554"),
     "554",
     {}},
    {"Tag21SemSequencia", T(s.l.TAG = "21"; s.l.GRUPO_PAT = "20"; s.l.CHAPA_PAT = "8"; s.l.MOV_NUMRP = "208"), "208", {}},
    {"Tag21SemChapa", T(s.l.TAG = "21"; s.l.GRUPO_PAT = "20"; s.l.MOV_NUMRP = "208"), "", {}},
    {"Tag21DiferenciadoTipo3",
     T(s.l.TAG = "21"; s.c.CkNumeroBemMovelDiferenciado = "S"; s.l.MOV_NUMRP = "3000456"),
     "00000000001010000456",
     {}},
    {"Tag21DiferenciadoTipo1",
     T(s.l.TAG = "21"; s.c.CkNumeroBemMovelDiferenciado = "S"; s.l.MOV_NUMRP = "1123456"),
     "00000000001030123456",
     {}},
    {"Tag21DiferenciadoOutroTipo", T(s.l.TAG = "21"; s.c.CkNumeroBemMovelDiferenciado = "S"; s.l.MOV_NUMRP = "9000456"), "", {}},
    {"Tag22", T(s.l.TAG = "22"), "04|122|0001|2026", {}},
    {"Tag23SemObra",
     T(s.l.TAG = "23"; s.l.EMPOP_ANO = "2025"),
     "|2025",
     {achado(ArqJ + ".0006", "A", 7, "Código da Obra", "Código da Obra não informado. Lançto. Sequencial (Diário): \"101\"",
             "Módulo Diário > Lcto Inicial > Obras - Saldo Inicial")}},
    {"Tag23ObraSemGeoObra",
     T(s.l.TAG = "23"; s.l.EMPOP_CODIGO = "4"; s.l.EMPOP_ANO = "2025"; s.q.obras["4|2025"] = ""),
     "|2025",
     {achado(ArqJ + ".0004", "E", 7, "Código da GeoObra",
             "Código da GeoObra invalido ou não informado. Lançto. Sequencial (Diário): \"101\" Numero/Ano da Obra: "
             "4/2025",
             "Módulo Dadire > Cad.Auxiliar > Cad de Obras")}},
    {"Tag23ObraDesconhecida",
     T(s.l.TAG = "23"; s.l.EMPOP_CODIGO = "4"; s.l.EMPOP_ANO = "2025"),
     "",
     {achado(ArqJ + ".0005", "E", 7, "Código da Obra",
             "Código da Obra invalido. Lançto. Sequencial (Diário): \"101\" Numero/Ano da Obra: 4/2025",
             "Módulo Dadire > Cad.Auxiliar > Cad de Obras")}},
    {"Tag23Obra",
     T(s.l.TAG = "23"; s.l.EMPOP_CODIGO = "4"; s.l.EMPOP_ANO = "2025"; s.q.obras["4|2025"] = "GEO-51"),
     "GEO-51|2025",
     {}},
    {"Tag26", T(s.l.TAG = "26"), Pessoa + "|03/2025|04|122|3|3|90|39|" + Fonte, {}},
    {"Tag27", T(s.l.TAG = "27"), Pessoa + "|" + Fonte, {}},
    {"Tag29", T(s.l.TAG = "29"; s.l.CODDIVIDA_FUNDADA = "DF-9"), "DF-9", {}},
    {"Tag30AtoDaLinha",
     T(s.l.TAG = "30"; s.l.NUMEROATO = "123/2026"; s.l.DECRETO = "45"; s.l.DECRETO_DATA = "10/03/2026";
       s.l.TIPO_ALTERACAO_LOA = "1"; s.l.TIPO_RECURSO = "2"),
     Alocacao + "|00123/2026|00045/2026|1|2",
     {}},
    {"Tag30Tipo6LeiDoOrcamento",
     T(s.l.TAG = "30"; s.l.DESALD = "60"; s.q.r2["60"] = TAlteracaoOrcamentaria{"2024", "999", "2026", "77", "6", "3"}),
     Alocacao + "|01500/2025|00077/2026|6|3",
     {}},
    {"Tag30Tipo11LeiDoDecreto",
     T(s.l.TAG = "30"; s.l.DESALD = "60"; s.q.r2["60"] = TAlteracaoOrcamentaria{"2024", "999", "2026", "77", "11", "2"}),
     Alocacao + "|00999/2024|00077/2026|11|2",
     {}},
    {"Tag40SemAto", T(s.l.TAG = "40"), Alocacao + "|00000/0000|00000/0000|0|0", {}},
    {"Tag70TipoDoDecreto",
     T(s.l.TAG = "70"; s.l.NUMEROATO = "123/2026"; s.l.DECRETO = "45"; s.l.DECRETO_DATA = "10/03/2026";
       s.l.TIPO_ALTERACAO_LOA = "1"; s.l.TIPO_RECURSO = "2"; s.l.DECRETO_TIPOALT = "9"),
     Alocacao + "|00123/2026|00045/2026|9|2",
     {}},
    {"Tag70Tipo5LeiDoOrcamento",
     T(s.l.TAG = "70"; s.l.NUMEROATO = "123/2026"; s.l.DECRETO = "45"; s.l.DECRETO_DATA = "10/03/2026";
       s.l.TIPO_ALTERACAO_LOA = "5"; s.l.TIPO_RECURSO = "2"),
     Alocacao + "|01500/2025|00045/2026|5|2",
     {}},
    {"Tag36SemExercicio", T(s.l.TAG = "36"; s.l.EXERC_COMPET = ""), "2016", {}},
    {"Tag36", T(s.l.TAG = "36"), "2025", {}},
    {"Tag37", T(s.l.TAG = "37"), "1111111", {}},
    {"Tag38SemReceita",
     T(s.l.TAG = "38"; s.l.ESPRC_CODIGO = ""),
     "1111111|.",
     {achado(ArqJ + ".0007", "E", 7, "Cód. Receita", "Cód. Receita Não Informada para Nro de Controle: 101",
             DicaReceitaNaoInformada)}},
    {"Tag39", T(s.l.TAG = "39"), "1111111|02|001|" + Documento, {}},
    {"Tag41", T(s.l.TAG = "41"; s.l.NDOC_TIPO = "1"), Longa + "|" + Fonte + "|02|1", {}},
    {"Tag42", T(s.l.TAG = "42"), Longa + "|" + Fonte, {}},
    {"Tag43SemReceita", T(s.l.TAG = "43"; s.l.ESPRC_CODIGO = ""), "....", {receitaVazia(43)}},
    {"Tag44", T(s.l.TAG = "44"), "1111111|" + Longa, {}},
    {"Tag44SemReceita", T(s.l.TAG = "44"; s.l.ESPRC_CODIGO = ""), "1111111|", {receitaVazia(44)}},
    {"Tag45Classe1",
     T(s.l.TAG = "45"; s.l.IE = "1"; s.l.TIPO_MOV = "103"),
     Banco + "|" + Fonte + "|102|000|0000000000|0000000000000000|0|" + CaudaZero,
     {}},
    {"Tag2ComoTag45",
     T(s.l.TAG = "2"; s.l.IE = "1"; s.l.TIPO_MOV = "103"),
     Banco + "|" + Fonte + "|102|000|0000000000|0000000000000000|0|" + CaudaZero,
     {}},
    {"Tag45Classe2",
     T(s.l.TAG = "45"; s.l.IE = "2"; s.l.TIPO_MOV = "103"),
     Banco + "|" + Fonte + "|103|000|0000000000|0000000000000000|0|" + CaudaZero,
     {}},
    {"Tag45TransferenciaComContrapartida",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "104"; s.l.NDOC = "TR55";
       s.q.contrapartidas["1|TR55|C"] = TContaBancariaLinha{"104", "4321", "", "98765", "0", "2"}),
     Banco + "|" + Fonte + "|104|104|4321|98765-0|2|" + CaudaZero,
     {}},
    {"Tag45TransferenciaLadoDebito",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "204"; s.l.NDOC = "TR55"; s.l.MCC_VALORDEBITO = "0.00";
       s.q.contrapartidas["1|TR55|D"] = TContaBancariaLinha{"104", "4321", "4321-X", "98765", "", "2"}),
     Banco + "|" + Fonte + "|204|104|4321-X|98765|2|" + CaudaZero,
     {}},
    {"Tag45TransferenciaSemContrapartida",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "104"; s.l.NDOC = "TR55"),
     Banco + "|" + Fonte + "|104|000|0000000000|0000000000000000|0|" + CaudaZero,
     {}},
    {"Tag45PagamentoOrgaoDoEmpenho",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "201"; s.l.PKEMP = "900"; s.q.orgaos["K|1|900"] = TOrgaoUnidade{"03", "02"}),
     Banco + "|" + Fonte + "|201|000|0000000000|0000000000000000|0|" + Pessoa + "|03|002|" + Documento
         + "|000000/0000|00000000000/0000",
     {}},
    {"Tag45PagamentoEmpenhoPorNumero",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "151"; s.l.NDOC = "EMP-77"; s.q.orgaos["N|1|77|2026"] = TOrgaoUnidade{"05", "01"}),
     Banco + "|" + Fonte + "|151|000|0000000000|0000000000000000|0|" + Pessoa + "|05|001|EMP-77/2026"
         + "|000000/0000|00000000000/0000",
     {}},
    {"Tag45PagamentoSemEmpenho",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "201"),
     Banco + "|" + Fonte + "|201|000|0000000000|0000000000000000|0|" + Pessoa + "|00|000|" + Documento
         + "|000000/0000|00000000000/0000",
     {}},
    {"Tag45Pagamento2019",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "201"; s.l.ANO_DOC = "2019"; s.l.NUMLIQ = "12"; s.l.PGTO_NUMERO = "34"),
     Banco + "|" + Fonte + "|201|000|0000000000|0000000000000000|0|" + Pessoa + "|02|001|000123/2019"
         + "|000012/2019|00000000034/2019",
     {}},
    {"Tag45Tipo152SemPessoa",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "152"; s.l.CG_IDENTIFICACAO = ""),
     Banco + "|" + Fonte + "|152|000|0000000000|0000000000000000|0|15.024.018/0001-09"
         + "|00|000|000000/0000|000000/0000|00000000000/0000",
     {}},
    {"Tag45Tipo202ComPessoa",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "202"),
     Banco + "|" + Fonte + "|202|000|0000000000|0000000000000000|0|" + Pessoa
         + "|00|000|000000/0000|000000/0000|00000000000/0000",
     {}},
    {"Tag45Tipo104SemTransferencia",
     T(s.l.TAG = "45"; s.l.TIPO_MOV = "104"),
     Banco + "|" + Fonte + "|104|000|0000000000|0000000000000000|0|" + CaudaZero,
     {}},
    {"Tag46ComPessoa",
     T(s.l.TAG = "46"; s.l.TIPO_MOV = "151"),
     Fonte + "|151|" + Pessoa + "|00|000|000000/0000|000000/0000|00000000000/0000",
     {}},
    {"Tag46OutroMovimento",
     T(s.l.TAG = "46"; s.l.TIPO_MOV = "103"),
     Fonte + "|103|" + Zerada + "|00|000|000000/0000|000000/0000|00000000000/0000",
     {}},
    {"Tag56SemPessoa", T(s.l.TAG = "56"; s.l.TIPO_MOV = "152"; s.l.CG_IDENTIFICACAO = ""), Fonte + "|152|" + Zerada, {}},
    {"Tag47", T(s.l.TAG = "47"), "1111111|" + Fonte, {}},
    {"Tag48OrgaoDaLinha", T(s.l.TAG = "48"), "02|001|" + Documento + "|" + Fonte, {}},
    {"Tag48OrgaoDoEmpenho",
     T(s.l.TAG = "48"; s.l.ORG_CODIGO = ""; s.l.UNOR_CODIGO = ""; s.l.NDOC = "123456/2026";
       s.q.orgaos["N|1|123456|2026"] = TOrgaoUnidade{"04", "03"}),
     "04|003|123456/2026|" + Fonte,
     {}},
    {"Tag48SemEmpenho", T(s.l.TAG = "48"; s.l.ORG_CODIGO = ""; s.l.UNOR_CODIGO = ""), "00|000|" + Documento + "|" + Fonte, {}},
    {"Tag49", T(s.l.TAG = "49"), "1111111|02|001|" + Documento + "|" + Fonte, {}},
    {"Tag50Ato", T(s.l.TAG = "50"; s.l.NUMEROATO = "7/2024"), "04|122|0001|2026|00007/2024", {}},
    {"Tag50AtoSemNumero", T(s.l.TAG = "50"; s.l.NUMEROATO = "/2024"), "04|122|0001|2026|00000/0000", {}},
    {"Tag50AtoMalFormado",
     T(s.l.TAG = "50"; s.l.NUMEROATO = "LEI ORGANICA"),
     "04|122|0001|2026|00000/0000",
     {achado(ArqJ + ".0009", "A", 7, "Número do Ato",
             "Número do ato \"LEI ORGANICA\" fora do formato número/ano. Lançto. Sequencial (Diário): \"101\"",
             "Corrigir o número do ato do lançamento para o formato número/ano (ex.: 123/2026).")}},
    {"Tag51", T(s.l.TAG = "51"), Longa + "|2026", {}},
    {"Tag51SemReceita",
     T(s.l.TAG = "51"; s.l.ESPRC_CODIGO = ""),
     "....|2026",
     {receitaVaziaDaDivida("51", "Dívida Ativa Tributária, ou")}},
    {"Tag59SemReceita",
     T(s.l.TAG = "59"; s.l.ESPRC_CODIGO = ""),
     "....",
     {receitaVaziaDaDivida("59", "Dívida Ativa Não Tributária, ou no Diario > Manut. de Dadire Iniciais ou")}},
    {"Tag53SemModalidade", T(s.l.TAG = "53"), Longa + "|2026|4", {}},
    {"Tag60SemModalidadeSemReceita",
     T(s.l.TAG = "60"; s.l.ESPRC_CODIGO = ""),
     "....|4",
     {receitaVaziaDaDivida("60", "Dívida Ativa Tributária (Baixa), ou")}},
    {"Tag54ComModalidade", T(s.l.TAG = "54"; s.l.MODALIDADE_BAIXA_DIVIDA_ATIVA = "2"), Longa + "|2026|2", {}},
    {"Tag61",
     T(s.l.TAG = "61"; s.l.ESPRC_CODIGO = ""),
     "....|4",
     {receitaVaziaDaDivida("61", "Dívida Ativa Não Tributária (Baixa), ou")}},
    {"Tag55Classe1", T(s.l.TAG = "55"; s.l.IE = "1"; s.l.TIPO_MOV = "103"), Banco + "|" + Fonte + "|102|" + Zerada, {}},
    {"Tag55Classe2", T(s.l.TAG = "55"; s.l.IE = "2"; s.l.TIPO_MOV = "103"), Banco + "|" + Fonte + "|103|" + Zerada, {}},
    {"Tag55Classe2SemTipo", T(s.l.TAG = "55"; s.l.IE = "2"), Banco + "|" + Fonte + "|102|" + Zerada, {}},
    {"Tag80Transferencia", T(s.l.TAG = "80"; s.l.TIPO_MOV = "204"; s.l.NDOC = "TR9"), Banco + "|" + Fonte + "|204|" + Zerada, {}},
    {"Tag55Pagamento", T(s.l.TAG = "55"; s.l.TIPO_MOV = "201"), Banco + "|" + Fonte + "|201|" + Pessoa, {}},
    {"Tag55Tipo202SemPessoa",
     T(s.l.TAG = "55"; s.l.TIPO_MOV = "202"; s.l.CG_IDENTIFICACAO = "00000000000000"),
     Banco + "|" + Fonte + "|202|15.024.018/0001-09",
     {}},
    {"Tag57", T(s.l.TAG = "57"), "02|001|" + Documento + "|" + Fonte, {}},
    {"Tag62", T(s.l.TAG = "62"), "04|122|3|3|90|39|00|" + Fonte + "|0", {}},
    {"Tag63DividaElemento71", T(s.l.TAG = "63"; s.l.ELDE_CODIGO = "71"), Fonte + "|0", {}},
    {"Tag73SemDivida", T(s.l.TAG = "73"), Fonte + "|1", {}},
    {"Tag64Consolidada", T(s.l.TAG = "64"; s.l.DIVIDACONSOLIDADA = "S"), "0", {}},
    {"Tag66",
     T(s.l.TAG = "66"; s.l.CONT_NUMERO = "0012"; s.l.ANO_CONTRATO = "2025"; s.l.CONT_TIPO = "01"),
     "01|00000000012/2025|00000000000/2025|" + Pessoa + "|04|122|3|3|90|39|00|" + Fonte + "|0",
     {}},
    {"Tag81", T(s.l.TAG = "81"), "00|00000000000/0000|00000000000/|" + Pessoa + "|04|122|3|3|90|39|00|" + Fonte, {}},
    {"Tag67Vazia", T(s.l.TAG = "67"), "", {}},
    {"Tag68", T(s.l.TAG = "68"), Fonte, {}},
    {"Tag72", T(s.l.TAG = "72"), "02|001|" + Documento + "|" + Alocacao + "|" + Pessoa, {}},
    {"Tag78", T(s.l.TAG = "78"; s.l.MES = "12"), Longa + "|" + Fonte + "|06", {}},
    {"Tag79", T(s.l.TAG = "79"), Longa + "|" + Fonte, {}},
    {"Tag28SemRegra", T(s.l.TAG = "28"), "", {tagSemRegra("28")}},
    {"Tag84SemRegra", T(s.l.TAG = "84"), "", {tagSemRegra("84")}},
    {"TagNaoNumerica", T(s.l.TAG = "4A"), "", {tagSemRegra("4A")}},
    {"TagVazia", T(s.l.TAG = "  "), "", {}},
    // Sub-element replacements of ALOCACAO.
    {"DesdobroDoEmpenhoNivelE",
     T(s.l.TAG = "31"; s.l.ZOVEV_NIVELDETALHA = "E"; s.l.PKEMP = "900"; s.q.desdobros["1|900"] = "07"),
     "02.001.04.122.0001.20001.3.3.90.39.07.1.500.0001500",
     {}},
    {"DesdobroNuncaNaTag40",
     T(s.l.TAG = "40"; s.l.ZOVEV_NIVELDETALHA = "E"; s.l.PKEMP = "900"; s.q.desdobros["1|900"] = "07"),
     Alocacao + "|00000/0000|00000/0000|0|0",
     {}},
    {"DesdobroNivelM", T(s.l.TAG = "31"; s.l.PKEMP = "900"; s.q.desdobros["1|900"] = "07"), Alocacao, {}},
    {"CategoriaDoAnoAnterior",
     T(s.l.TAG = "31"; s.c.FlagCategoriasAnteriores = true; s.l.ANO_DOC = "2025"; s.l.NDOC = "000321/2025";
       s.q.categorias["1|000321|2025"] = "3.3.90.30.05"),
     "02.001.04.122.0001.20001.3.3.90.39.05.1.500.0001500",
     {}},
    {"CategoriaAnteriorSemFlag",
     T(s.l.TAG = "31"; s.l.ANO_DOC = "2025"; s.l.NDOC = "000321/2025"; s.q.categorias["1|000321|2025"] = "3.3.90.30.05"),
     Alocacao,
     {}},
    {"CategoriaAnteriorDepoisDesdobro",
     T(s.l.TAG = "31"; s.c.FlagCategoriasAnteriores = true; s.l.ANO_DOC = "2025"; s.l.NDOC = "321";
       s.q.categorias["1|321|2025"] = "3.3.90.30.05"; s.l.ZOVEV_NIVELDETALHA = "E"; s.l.PKEMP = "900";
       s.q.desdobros["1|900"] = "08"),
     "02.001.04.122.0001.20001.3.3.90.39.08.1.500.0001500",
     {}},
    // Revenue codes to translate through RECTAB.
    {"ReceitaTraduzida",
     T(s.l.TAG = "42"; s.c.FlagReceitasATraduzir = true; s.q.receitas["1112.50.0.1.00.00.00.00"] = "1112.51.0.1.00.00.00"),
     "1.1.1.2.51.0.1.00.00.00|" + Fonte,
     {}},
    {"ReceitaSemTraducao",
     T(s.l.TAG = "42"; s.c.FlagReceitasATraduzir = true),
     "111250010000.0...|" + Fonte,
     {achado("RECEITA INVÁLIDA", "A", 0, "Verificar Receita",
             "Cód. Receita inválida envolvendo a conta contábil: \"11111190100\" ",
             "Alterar sequencia 101 alterar receita: 1112.50.0.1.00.00.00.00 para código válido !")}},
    // Without the run's shortcuts every line is looked up, whatever the run's reads found.
    {"CategoriaAnteriorSemAtalhos",
     T(s.l.TAG = "31"; s.c.parametros.atalhosDaCarga = false; s.l.ANO_DOC = "2025"; s.l.NDOC = "000321/2025";
       s.q.categorias["1|000321|2025"] = "3.3.90.30.05"),
     "02.001.04.122.0001.20001.3.3.90.39.05.1.500.0001500",
     {}},
    {"CategoriaAnteriorSemAtalhosDoProprioAno",
     T(s.l.TAG = "31"; s.c.parametros.atalhosDaCarga = false; s.q.categorias["1|000123|2026"] = "3.3.90.30.05"),
     Alocacao,
     {}},
    {"ReceitaSemAtalhosTraduzida",
     T(s.l.TAG = "43"; s.c.parametros.atalhosDaCarga = false; s.q.receitas["1112.50.0.1.00.00.00.00"] = "1112.51.0.1.00.00.00"),
     "1.1.1.2.51.0.1.00.00.00",
     {}},
    {"ReceitaSemAtalhosInvalida",
     T(s.l.TAG = "42"; s.c.parametros.atalhosDaCarga = false),
     "111250010000.0...|" + Fonte,
     {achado("RECEITA INVÁLIDA", "A", 0, "Verificar Receita",
             "Cód. Receita inválida envolvendo a conta contábil: \"11111190100\" ",
             "Alterar sequencia 101 alterar receita: 1112.50.0.1.00.00.00.00 para código válido !")}},
};

#undef T

// Holds no state: it exists to carry the row as test parameter, and each test builds its own
// scenario, so no row can influence another.
class ContaCorrentePorTag : public ::testing::TestWithParam<CasoTag>
{};

// Runs a row through the whole composition: base scenario, the row's edits, composer, then text
// and findings. Checking both in one test matters because many rows raise a finding and still have
// to give a defined text, as tag 9 without revenue gives ".|" and the source.
TEST_P(ContaCorrentePorTag, TextAndFindings)
{
    const CasoTag& caso = GetParam();
    Cenario s;
    caso.preparar(s);
    Achados a;
    TContaCorrente cc(s.c, s.q, a.sink());
    EXPECT_EQ(cc.Montar(s.l).toStdString(), caso.esperado.toStdString());
    // Joined by line feeds, the two lists differ as soon as a finding is missing, extra, repeated
    // or in another order, not just when its wording changes.
    EXPECT_EQ(a.lista.join("\n").toStdString(), caso.achados.join("\n").toStdString());
}

// The generator puts the row's name in place of an index, so a single row can be selected, for
// example as Tags/ContaCorrentePorTag.TextAndFindings/Tag1Banco, and the selection survives when
// rows are inserted above it.
INSTANTIATE_TEST_SUITE_P(Tags, ContaCorrentePorTag, ::testing::ValuesIn(CasosTag),
                         [](const ::testing::TestParamInfo<CasoTag>& i) { return std::string(i.param.nome); });

// Crosses seven movement types with three values of IE, 21 lines in all, and demands the same text
// under both tags. The expected text is not written here: the table's tag 45 rows hold it, and
// this test extends them to tag 2.
TEST(ContaCorrente, Tag2EqualsTag45ForEveryBranchOfTheLongForm)
{
    for (const QString tipo : {"103", "104", "151", "152", "201", "202", "999"}) {
        for (const QString ie : {"1", "3", "5"}) {
            Cenario s;
            s.l.TIPO_MOV = tipo;
            s.l.IE = ie;
            // A document beginning with "TR" is what sends types 104 and 204 to look for the other
            // side of the transfer; without it, type 104 gives the zeroed bank block, as the row
            // Tag45Tipo104SemTransferencia shows.
            s.l.NDOC = "TR1";
            // Staged for side C because the base line asks for the credit side; a line whose debit
            // is "0.00" would ask for side D, as the row Tag45TransferenciaLadoDebito shows.
            s.q.contrapartidas["1|TR1|C"] = TContaBancariaLinha{"237", "1", "", "2", "3", "1"};
            Achados a;
            TContaCorrente cc(s.c, s.q, a.sink());
            // Both texts come from one composer, one line and one set of answers, and the tag is
            // all that changes between the two calls. A difference can therefore come from the tag
            // alone.
            s.l.TAG = "45";
            const QString t45 = cc.Montar(s.l);
            s.l.TAG = "2";
            EXPECT_EQ(cc.Montar(s.l), t45) << tipo.toStdString() << " IE " << ie.toStdString();
        }
    }
}

// Walks the tags 1 to 83 with an invalid supplier type and expects the supplier finding on the
// listed ones and nowhere else, so a check added to a further tag fails as well as one that was
// lost.
TEST(ContaCorrente, SupplierCheckOnlyOnTheSupplierTags)
{
    // Printing the person does not by itself bring the check: tags 66, 72 and 81 print it too and
    // are not in the set. Tags 25, 74, 75 and 82 have no row in the table above, so their supplier
    // check is tested here alone.
    const QSet<int> fornecedor = {3, 4, 5, 24, 25, 26, 27, 74, 75, 82};
    for (int t = 1; t <= 83; ++t) {
        // A new scenario for each tag keeps the findings of one tag from being counted for the
        // next.
        Cenario s;
        s.l.TAG = QString::number(t);
        s.l.forn_tipo = "3";
        Achados a;
        TContaCorrente cc(s.c, s.q, a.sink());
        cc.Montar(s.l);
        // The '|' closes the code, so the filter takes this code and no longer one. Other findings
        // the bare line may raise, such as the missing contract of tag 16, are left out of the
        // count, and a supplier finding raised twice fails because exactly one is expected.
        EXPECT_EQ(a.lista.filter(ArqJ + ".0001|").size(), fornecedor.contains(t) ? 1 : 0) << "tag " << t;
    }
}

// ---- Building blocks ---------------------------------------------------------------

TEST(ContaCorrenteBlocos, DocumentoBancoDestino)
{
    // The number is filled with zeros to six digits and the year is added when the document has
    // none: "123" of 2025 gives "000123/2025", while "001234/2025" stays as it is. A longer number
    // is not cut, and an empty document of no year still gives "000000/".
    struct
    {
        const char* ndoc;
        const char* ano;
        const char* esperado;
    } documentos[] = {{"123", "2025", "000123/2025"},
                      {"001234/2025", "2025", "001234/2025"},
                      {"0", "2026", "000000/2026"},
                      {"1234567", "2026", "1234567/2026"},
                      {"", "", "000000/"}};
    for (const auto& d : documentos) {
        TLinhaContaCorrente l;
        l.NDOC = d.ndoc;
        l.ANO_DOC = d.ano;
        EXPECT_EQ(DocumentoLinha(l), QString::fromLatin1(d.esperado)) << d.ndoc;
    }

    // With option "S" the agency and the account lose their punctuation and are filled with zeros,
    // and the account's own last digit becomes the check digit: "12.345-6" turns into 123456 and
    // ends in 12345-6. The separate digit is then ignored, as the row with "9" shows. With "N" the
    // values go out as stored, the agency for the XML replaces the plain one when filled, and the
    // hyphen appears when there is a digit.
    struct
    {
        TContaBancariaLinha conta;
        const char* opcao;
        const char* esperado;
    } bancos[] = {
        {{"001", "1234", "", "123456", "", "1"}, "S", "001|0000001234|00000000012345-6|1"},
        {{"001", "1234", "", "123456", "9", "1"}, "S", "001|0000001234|00000000012345-6|1"},
        {{"001", "12-34", "", "12.345-6", "", "2"}, "S", "001|0000001234|00000000012345-6|2"},
        {{"001", "1234", "", "123456", "7", "1"}, "N", "001|1234|123456-7|1"},
        {{"001", "1234", "0001-X", "123456", "", "1"}, "N", "001|0001-X|123456|1"},
        {{"", "", "", "", "", ""}, "N", "|||"},
    };
    for (const auto& b : bancos)
        EXPECT_EQ(BancoLinha(b.conta, QString::fromLatin1(b.opcao)), QString::fromLatin1(b.esperado)) << b.esperado;

    // The destination code is filled to seven digits and a longer one passes whole, so the result
    // can be wider than seven. Empty and "0" both give seven zeros.
    struct
    {
        const char* codigo;
        const char* destino;
    } destinos[] = {{"1500", "0001500"}, {"0", "0000000"}, {"", "0000000"}, {"123456789", "123456789"}};
    for (const auto& d : destinos) {
        TLinhaContaCorrente l;
        l.DESTREC_CODIGO = d.codigo;
        EXPECT_EQ(DestinoRecurso(l), QString::fromLatin1(d.destino));
        l.DRGRP_CODIGO = "2";
        l.DRESP_CODIGO = "7";
        // The source of funds puts the group as it is, then the second code filled to three
        // digits, then the destination: "2", "7" and "1500" give "2|007|0001500".
        EXPECT_EQ(FonteRecurso(l), "2|007|" + QString::fromLatin1(d.destino));
    }
}

// Groups the small conversions that take plain text and need neither line nor context, with their
// empty and out-of-range inputs beside the usual ones.
TEST(ContaCorrenteBlocos, ReceitaBimestreUnidade)
{
    EXPECT_EQ(ReceitaCurta("1.1.1.2.50.0.1.00.00.00"), "1.1.1.2.50.01.00");
    EXPECT_EQ(ReceitaLonga("1.1.1.2.50.0.1.00.00.00"), "1.1.1.2.50.0.1.00.00.00");
    // Distinct digits in each part show what the short form does, which the zeros of the first
    // example cannot: the sixth and seventh parts, 2 and 3, are joined into 23, the eighth is
    // kept, and the last two, 67 and 89, are dropped.
    EXPECT_EQ(ReceitaCurta("1.7.1.8.01.2.3.45.67.89"), "1.7.1.8.01.23.45");
    EXPECT_EQ(ReceitaLonga("1.7.1.8.01.2.3.45.67.89"), "1.7.1.8.01.2.3.45.67.89");
    // An empty code leaves the separators standing, one in the short form and four in the long
    // form. That is why tag 9 without revenue begins with "." and tag 43 gives "....", whereas tag
    // 44 leaves the field empty.
    EXPECT_EQ(ReceitaCurta(""), ".");
    EXPECT_EQ(ReceitaLonga(""), "....");

    // Two months share a number, so the result is half the month rounded up, in two digits: 3
    // gives 02 and 12 gives 06. Month 13, month 00, an empty month and a text that is no number
    // give an empty result instead of a wrong period.
    const char* bimestres[][2] = {{"1", "01"},  {"01", "01"}, {"02", "01"}, {"03", "02"}, {"04", "02"}, {"05", "03"},
                                  {"06", "03"}, {"07", "04"}, {"08", "04"}, {"09", "05"}, {"10", "05"}, {"11", "06"},
                                  {"12", "06"}, {"13", ""},   {"00", ""},   {"", ""},     {"x", ""}};
    for (const auto& b : bimestres)
        EXPECT_EQ(BimestreDoMes(QString::fromLatin1(b[0])), QString::fromLatin1(b[1])) << b[0];

    // The option decides on which side the zero goes: "01" becomes "001" without it and "010" with
    // it, two different units for whoever reads the text. An option left blank counts as not set.
    // An empty unit gives a single "0", not three.
    EXPECT_EQ(UnidadeTce("01", "N"), "001");
    EXPECT_EQ(UnidadeTce("01", ""), "001");
    EXPECT_EQ(UnidadeTce("01", "S"), "010");
    EXPECT_EQ(UnidadeTce("", "N"), "0");

    // The columns are the stored type and its result under the first and the second mapping. Both
    // reduce a text to its first digit, so "13" gives 1 and "9X" gives 9, and give 0 when it does
    // not begin with a digit. The first keeps 10, 11 and 12 whole; the second keeps 10 and turns
    // 11 and 12 into 1. The rows of tags 10 and 83 show that difference in a composed line, where
    // type 11 prints as 11 and as 1.
    const char* t1[][3] = {{"10", "10", "10"}, {"11", "11", "1"}, {"12", "12", "1"}, {"13", "1", "1"}, {"5", "5", "5"},
                           {"9X", "9", "9"},   {"0", "0", "0"},   {"", "0", "0"},    {"A1", "0", "0"}};
    for (const auto& t : t1) {
        EXPECT_EQ(MapearTipoAlteracaoT1(QString::fromLatin1(t[0])), QString::fromLatin1(t[1])) << t[0];
        EXPECT_EQ(MapearTipoAlteracaoT2(QString::fromLatin1(t[0])), QString::fromLatin1(t[2])) << t[0];
    }
}

TEST(ContaCorrenteBlocos, FormatarNumeroAnoIncludingMalformedActs)
{
    // The text is split at its last slash and other characters are removed from the number:
    // "1/2/2026" gives number 12 of 2026. The number keeps its last five digits, so 123456 becomes
    // 23456, and the year is filled to four, so 24 becomes 0024. Without a slash, without digits
    // on either side, or with a number too large for an integer, the result is the zeroed act and
    // the flag says invalid.
    struct
    {
        const char* ato;
        const char* esperado;
        bool valido;
    } casos[] = {
        {"123/2025", "00123/2025", true},    {"012345/2026", "12345/2026", true},
        {"7/2024", "00007/2024", true},      {"12/24", "00012/0024", true},
        {"123456/2026", "23456/2026", true}, {"A-12/2026", "00012/2026", true},
        {"1/2/2026", "00012/2026", true},    {"", "00000/0000", false},
        {"1232026", "00000/0000", false},    {"ABC/2026", "00000/0000", false},
        {"123/", "00000/0000", false},       {"123/ABCD", "00000/0000", false},
        {"/2026", "00000/0000", false},      {"99999999999999999999/2026", "00000/0000", false},
    };
    for (const auto& c : casos) {
        // Starts as the opposite of what is expected, so that a call which leaves the flag
        // untouched fails instead of passing by chance.
        bool valido = !c.valido;
        EXPECT_EQ(FormatarNumeroAno(QString::fromLatin1(c.ato), &valido), QString::fromLatin1(c.esperado)) << c.ato;
        EXPECT_EQ(valido, c.valido) << c.ato;
    }
}

// ---- The seam to the module ----------------------------------------------------------

TEST(ContaCorrenteModulo, FindingsGoToTheRunLogAndTheRevenueTableIsUsedWhenLoaded)
{
    // The same lines are composed with and without the module's revenue table, because an absent
    // table must not make each code invalid: the check against it applies when it has been loaded.
    for (const bool carregada : {true, false}) {
        TLogGeracao log;
        TRegistroEscritores registro;
        TAmbienteGeracao ambiente;
        // The module gets pointers to the log and the registry, which are declared before it and
        // therefore outlive it within this pass of the loop.
        ambiente.log = &log;
        ambiente.registro = &registro;
        ambiente.pathAplic = ORVEK_FONTE("/src/generation/framework/testdata/aplic_plano/");
        TPoliticaAno p;
        p.ano = 2026;
        TDmArqs m(p, TTabelaDespacho{}, ambiente);
        m.Arquivo().tag = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE");
        m.RodadaParaTestes().anoTexto = "2026";
        m.RodadaParaTestes().mesTexto = "03";
        // Switches the unit option on in the module's run. The tag 12 line below then gives unit
        // 010, where the base context of the table's rows gives 001, which proves that the context
        // is built from the module.
        m.RodadaParaTestes().zeroADireitaNaUnidade = ("S") == QLatin1String("S");
        if (carregada)
            m.CarregarTabelaAplic(m.TabelaEspecificacaoReceita());
        TConsultasFalsas q;
        TContaCorrente cc(ContextoContaCorrente(m, "1500", "20/12/2025", "15.024.018/0001-09", false, false), q,
                          SinkDoModulo(m));
        TLinhaContaCorrente l = linhaBase();
        l.TAG = "44";
        // In the table: 1.1.1.2.50.1.1.00.00.00; the line's code is not.
        EXPECT_EQ(cc.Montar(l), "1111111|" + QString(carregada ? "" : Longa)) << carregada;
        // This code is in the table, so both passes give the same text and add no finding. It
        // shows that the lookup accepts the code in its unpunctuated form.
        l.ESPRC_CODIGO = "11125011000000";
        EXPECT_EQ(cc.Montar(l), QStringLiteral("1111111|1.1.1.2.50.1.1.00.00.00"));
        l.TAG = "12";
        EXPECT_EQ(cc.Montar(l), "02|010|" + Documento); // the module's unit option
        // Tag 23 without a work raises the ".0006" warning in both passes, which guarantees a last
        // log entry to inspect.
        l.TAG = "23";
        cc.Montar(l);
        // An assertion that stops the test, because the next line takes the last entry and must
        // not do so on an empty log. The two findings expected with the table are the revenue one
        // and the missing work; without the table the second stands alone.
        ASSERT_EQ(log.Quantidade(), carregada ? 2 : 1);
        const TRegistroLog& ultimo = log.Registros().last();
        EXPECT_EQ(ultimo.erro, ArqJ + ".0006");
        EXPECT_EQ(ultimo.Arquivo, ArqJ);
        EXPECT_EQ(ultimo.linha, 7);
        if (carregada) {
            EXPECT_EQ(log.Registros().first().erro, QStringLiteral("RECEITA"));
        }
        // Equal to the size of the log because both findings are of type "A", the warnings.
        EXPECT_EQ(m.GetQuantidadeAdvertenciasGeral(), carregada ? 2 : 1);
    }
}

TEST(ContaCorrenteModulo, LineReadFromTheQueryByColumnName)
{
    // The query brings nine columns out of the many a line has; the fields whose columns are
    // missing stay empty and must not stop the reading.
    TResultadoConsulta r;
    r.colunas = {"SEQUENCIA", "TAG",        "BCO_CODIGO",      "AGN_CODIGO", "CCBCO_NUMERO",
                 "CCBCO_DIG", "CCBCO_TIPO", "MCC_VALORDEBITO", "EMPRESA"};
    // The first line has no tag but a complete bank account, so its empty result comes from the
    // tag and not from missing data. The second has no check digit, and its account "66" must come
    // out without a hyphen.
    r.linhas = {{qint64(1), QVariant(), "001", "1", "2", "3", "1", QString("0.00"), qint64(1)},
                {qint64(2), QString("1"), "104", "55", "66", QVariant(), "2", QString("10.00"), qint64(1)}};
    TConsultaGeral cds;
    cds.Carregar(r);
    TConsultasFalsas q;
    TContaCorrente cc(contextoBase(), q, {});
    QStringList textos;
    while (!cds.Eof()) {
        const TLinhaContaCorrente l = LinhaContaCorrente(cds);
        textos << QString::number(l.registro) + ":" + cc.Montar(l);
        cds.Proximo();
    }
    // The number before the colon is the record the reader gave to the line; the second line ends
    // in the account type because tag 1 prints nothing beyond the bank.
    EXPECT_EQ(textos, QStringList({"1:", "2:104|55|66|2"}));
    EXPECT_TRUE(ColunasLinhaContaCorrente().contains("MODALIDADE_BAIXA_DIVIDA_ATIVA"));
}

// The reader finds each column once for the query in hand: another query opened on the same
// object, with its columns elsewhere or missing, is read by its own columns.
TEST(ContaCorrenteModulo, LineReaderFindsTheColumnsAgainForEachQuery)
{
    // The two queries are built to disagree: the columns change places, the tag's name changes
    // case, and the agency is absent from the second.
    TResultadoConsulta primeira;
    primeira.colunas = {"BCO_CODIGO", "AGN_CODIGO", "TAG", "EMPRESA"};
    primeira.linhas = {{"001", "12", QString("1"), qint64(1)}, {"104", "55", QVariant(), qint64(2)}};
    TResultadoConsulta segunda;
    segunda.colunas = {"EMPRESA", "tag", "BCO_CODIGO"};
    segunda.linhas = {{qint64(7), QString("9"), "237"}};
    TConsultaGeral cds;
    // One reader serves both queries on purpose. If it kept the positions of the first, it would
    // take the bank from column 0, where the second query holds the entity, 7.
    TLeitorLinhaContaCorrente leitor;
    QStringList lidas;
    // Reads each line twice, with the reader under test and by column name, and demands that both
    // agree. The lines are also collected, because two readings that were wrong in the same way
    // would agree with each other.
    const auto ler = [&] {
        while (!cds.Eof()) {
            const TLinhaContaCorrente l = leitor.Ler(cds);
            const TLinhaContaCorrente porNome = LinhaContaCorrente(cds);
            EXPECT_EQ(l.BCO_CODIGO, porNome.BCO_CODIGO);
            EXPECT_EQ(l.AGN_CODIGO, porNome.AGN_CODIGO);
            EXPECT_EQ(l.TAG, porNome.TAG);
            EXPECT_EQ(l.EMPRESA, porNome.EMPRESA);
            EXPECT_EQ(l.registro, porNome.registro);
            lidas << QStringList{QString::number(l.registro), l.EMPRESA, l.TAG, l.BCO_CODIGO, l.AGN_CODIGO}.join('|');
            cds.Proximo();
        }
    };
    cds.Carregar(primeira);
    ler();
    cds.Carregar(segunda);
    ler();
    // The third entry starts again at record 1, so the record is the line's position within its
    // own query and does not run on. Its last field is empty because the agency column is missing,
    // not left over from the line before.
    EXPECT_EQ(lidas, QStringList({"1|1|1|001|12", "2|2||104|55", "1|7|9|237|"}));
}

// A line whose TAG is blank is told from that column alone: its current account is "", with
// no finding and no read, as the whole line composed gives it; any other tag (one that is
// not a number too, which the composition reports) is composed.
TEST(ContaCorrenteModulo, ALineWithoutTagIsToldFromItsTagAlone)
{
    struct Caso
    {
        QVariant tag;
        bool semTag;
    };
    const Caso casos[] = {
        {QVariant(), true},       {QString(""), true},    {QString("   "), true}, {QString("1"), false},
        {QString(" 45 "), false}, {QString("4X"), false}, {qint64(45), false},
    };
    TResultadoConsulta r;
    r.colunas = {"TAG", "BALCO", "ESPRC_CODIGO", "PKEMP", "IE", "TIPO_MOV", "EMPRESA"};
    // The other columns are filled like those of a payment, so a line can be judged untagged by
    // nothing but its tag. The numeric 45 is there because a database may deliver the column as a
    // number and not as text.
    for (const Caso& c : casos)
        r.linhas.append({c.tag, "11111190100", "1112500100", "900", "5", "201", qint64(1)});
    // A query without the TAG column at all counts as a line without tag, not as an error.
    TResultadoConsulta semColuna;
    semColuna.colunas = {"BALCO", "PKEMP"};
    semColuna.linhas = {{"11111190100", "900"}};

    TLeitorLinhaContaCorrente leitor;
    QList<bool> obtido;
    TConsultaGeral cds;
    for (TResultadoConsulta* consulta : {&r, &semColuna}) {
        cds.Carregar(*consulta);
        for (; !cds.Eof(); cds.Proximo()) {
            const bool semTag = leitor.SemTag(cds);
            obtido << semTag;
            if (!semTag)
                continue;
            TConsultasFalsas q;
            Achados a;
            EXPECT_EQ(TContaCorrente(contextoBase(), q, a.sink()).Montar(leitor.Ler(cds)), QString());
            EXPECT_EQ(a.lista, QStringList());
            EXPECT_EQ(q.chamadas, QStringList());
        }
    }
    // Seven answers belong to the first query, in the order of its cases, and the last to the
    // query without the column. "4X" is not untagged: it must reach the composition, which reports
    // it.
    EXPECT_EQ(obtido, (QList<bool>{true, true, true, false, false, false, false, true}));
}

// ---- The commitments a line reads by key, told before the line is written ----------------

// The journal reads an entity's commitments before its sent marks where a line will ask one
// by key (EntidadeDoEmpenhoPorChave): each case is a line, the entity the prediction gives
// ("" none), written by hand, and the composition of the same line must ask exactly that.
struct CasoEmpenhoPorChave
{
    // The row's name, used as the test's name, with the same demands on it as in the tag table.
    const char* nome;
    // Receives a line that does ask by key (tag 45, type 201, year 2026, key 900), so a case
    // changes just the field that removes or redirects the read.
    std::function<void(TLinhaDoEmpenho&)> preparar; // from a payment of tag 45 by key
    const char* entidade;
    // The highest tag that has a rule in the year of the case. The default covers the tags used
    // here; the cases around 44 to 48 lower it to test the limit.
    int ultimaTag = 83;
};

// The limit is tested from both sides: tag 48 asks when the last rule is 48 and does not when it
// is 47. Tag 2 is covered with the limit at 45 because it follows that tag's rule. The other cases
// take away one condition at a time: class, movement type, year, key, or the organ and unit of tag
// 48.
const CasoEmpenhoPorChave CasosEmpenhoPorChave[] = {
    {"Tag45Pagamento201", [](TLinhaDoEmpenho&) {}, "1"},
    {"Tag45Pagamento151", [](TLinhaDoEmpenho& l) { l.TIPO_MOV = "151"; }, "1"},
    {"Tag2SegueATag45", [](TLinhaDoEmpenho& l) { l.TAG = "2"; }, "1"},
    {"TagComBrancos", [](TLinhaDoEmpenho& l) { l.TAG = " 45 "; }, "1"},
    {"OutraEntidadeDaLinha", [](TLinhaDoEmpenho& l) { l.ENT_CODIGO = "7"; }, "7"},
    {"SemEntidadeDaLinhaAEmpresa",
     [](TLinhaDoEmpenho& l) {
         // A blank entity counts as none, and the read then goes to the company's code. Both
         // fields are set, since leaving the company at the base's "1" would not show which one
         // was used.
         l.ENT_CODIGO = " ";
         l.EMPRESA = "3";
     },
     "3"},
    {"Classe3NaoLe", [](TLinhaDoEmpenho& l) { l.IE = "3"; }, ""},
    {"Classe4Le", [](TLinhaDoEmpenho& l) { l.IE = " 4"; }, "1"},
    {"Transferencia104NaoLe", [](TLinhaDoEmpenho& l) { l.TIPO_MOV = "104"; }, ""},
    {"Tipo202NaoLe", [](TLinhaDoEmpenho& l) { l.TIPO_MOV = "202"; }, ""},
    {"SemTipoNaoLe", [](TLinhaDoEmpenho& l) { l.TIPO_MOV = ""; }, ""},
    {"Exercicio2019NaoLe", [](TLinhaDoEmpenho& l) { l.ANO_DOC = "2019"; }, ""},
    {"SemChaveLePorNumero", [](TLinhaDoEmpenho& l) { l.PKEMP = ""; }, ""},
    {"ChaveEmBrancoLePorNumero", [](TLinhaDoEmpenho& l) { l.PKEMP = "  "; }, ""},
    {"AnoSemRegraDaTag45", [](TLinhaDoEmpenho&) {}, "", 44},
    {"Tag48SemOrgaoNemUnidade",
     [](TLinhaDoEmpenho& l) {
         // Class and movement type are set to values with which tag 45 would not ask, to show that
         // tag 48 does not look at them: its missing organ and unit are what make it ask.
         l.TAG = "48";
         l.IE = "1";
         l.TIPO_MOV = "";
     },
     "1"},
    {"Tag48ComOrgao",
     [](TLinhaDoEmpenho& l) {
         // One of the two is enough: with the organ filled, tag 48 takes what the line has and
         // asks nothing; the next case shows the same for the unit.
         l.TAG = "48";
         l.ORG_CODIGO = "02";
     },
     ""},
    {"Tag48ComUnidade",
     [](TLinhaDoEmpenho& l) {
         l.TAG = "48";
         l.UNOR_CODIGO = "01";
     },
     ""},
    {"Tag48Exercicio2019",
     [](TLinhaDoEmpenho& l) {
         // For a document of 2019 the organ is not asked by key even when the line has neither
         // organ nor unit. The tag 45 payment of 2019 in the first table prints the line's own
         // organ and unit in the same way.
         l.TAG = "48";
         l.ANO_DOC = "2019";
     },
     ""},
    {"Tag48AnoSemRegra", [](TLinhaDoEmpenho& l) { l.TAG = "48"; }, "", 47},
    {"Tag48NaUltimaRegraDoAno", [](TLinhaDoEmpenho& l) { l.TAG = "48"; }, "1", 48},
    {"Tag2NaUltimaRegraDoAno", [](TLinhaDoEmpenho& l) { l.TAG = "2"; }, "1", 45},
    {"Tag55CurtoNaoLe", [](TLinhaDoEmpenho& l) { l.TAG = "55"; }, ""},
    {"Tag12NaoLe", [](TLinhaDoEmpenho& l) { l.TAG = "12"; }, ""},
    {"TagQueNaoENumero", [](TLinhaDoEmpenho& l) { l.TAG = "4X"; }, ""},
    {"SemTag", [](TLinhaDoEmpenho& l) { l.TAG = ""; }, ""},
};

class CommitmentsByKey : public ::testing::TestWithParam<CasoEmpenhoPorChave>
{};

// Two pieces of code must agree: the prediction made before the lines are written and the
// composition that reads later. The test puts the same line through both, so a condition changed
// in one and not in the other fails here.
TEST_P(CommitmentsByKey, ThePredictionIsWhatTheCompositionAsks)
{
    const CasoEmpenhoPorChave& caso = GetParam();
    TLinhaDoEmpenho e;
    e.TAG = "45";
    e.IE = "5";
    e.TIPO_MOV = "201";
    e.ANO_DOC = "2026";
    e.PKEMP = "900";
    // Entity and company start equal; a case that has to tell them apart sets them itself.
    e.ENT_CODIGO = e.EMPRESA = "1";
    caso.preparar(e);
    TParametrosContaCorrente parametros;
    parametros.ultimaTagComRegra = caso.ultimaTag;
    // The missing prediction is folded into an empty text, which is how the table writes "none".
    EXPECT_EQ(EntidadeDoEmpenhoPorChave(e, parametros).value_or(QString()), QString::fromLatin1(caso.entidade));
    // The month's read looks no further than the tag where its rule reads none: never at a line
    // that asks.
    if (caso.entidade[0]) {
        // Tested in one direction. A line that asks must have a rule for its tag; a tag with a
        // rule may still not ask, as tag 45 with type 104 does not.
        EXPECT_NE(RegraDoEmpenhoPorChave(e.TAG, parametros), 0);
    }

    // The same line composed: the reads by key it asks of the stand-in.
    Cenario s;
    // The prediction's line has fewer fields than the composer's, so those are copied one by one
    // onto the base line. Organ and unit must be copied even when empty: the base line has its
    // own, 02 and 01, and tag 48 would use them and never ask.
    s.l.TAG = e.TAG;
    s.l.IE = e.IE;
    s.l.TIPO_MOV = e.TIPO_MOV;
    s.l.ANO_DOC = e.ANO_DOC;
    s.l.PKEMP = e.PKEMP;
    s.l.ORG_CODIGO = e.ORG_CODIGO;
    s.l.UNOR_CODIGO = e.UNOR_CODIGO;
    s.l.ENT_CODIGO = e.ENT_CODIGO;
    s.l.EMPRESA = e.EMPRESA;
    // The composition gets the same limit on the tags as the prediction; otherwise the cases for a
    // year without the rule would compare two different years.
    s.c.parametros = parametros;
    TContaCorrente(s.c, s.q, {}).Montar(s.l);
    // Keeps the reads by key and drops the others, such as the reads by number of a payment whose
    // key is blank; those are expected and do not concern the prediction.
    const QStringList porChave = s.q.chamadas.filter(QRegularExpression(QStringLiteral("^orgao:K\\|")));
    // The whole list is compared, so the composition has to ask exactly once, for the predicted
    // entity and the line's key, or not at all.
    EXPECT_EQ(porChave, caso.entidade[0] ? QStringList{"orgao:K|" + QString::fromLatin1(caso.entidade) + '|' + e.PKEMP}
                                         : QStringList());
}

INSTANTIATE_TEST_SUITE_P(ContaCorrente, CommitmentsByKey, ::testing::ValuesIn(CasosEmpenhoPorChave),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// ---- The reads on a real database ---------------------------------------------------------

// Counts the statements that reach the database.
struct BaseContada : IBaseGeracao
{
    // Keeps a reference and owns nothing, so the wrapped database object has to outlive the
    // counter.
    explicit BaseContada(IBaseGeracao& b) : base(b) {}
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& p) override
    {
        ++consultas;
        return base.Consultar(sql, p);
    }
    // Passed on without being counted: the tests measure the reads alone.
    void Executar(const QString& sql, const QVariantList& p) override { base.Executar(sql, p); }
    IBaseGeracao& base;
    int consultas = 0;
};

class ContaCorrenteFirebird : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the attachment must exist before the fixture script runs on it, and
        // each later object holds a reference to the one made before it.
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_DADOS_TESTE("/contacorrente/consultas.sql"));
        base = std::make_unique<TBaseGeracaoFb>(*att);
        contada = std::make_unique<BaseContada>(*base);
        // The function gives the partition condition for whatever table alias a read uses: alias
        // "A" becomes " AND A.DB = 3 ". The fixture repeats keys on partition 4, so a read that
        // left the condition out would find rows that these tests expect to be absent.
        consultas = std::make_unique<TConsultasContaCorrenteFb>(
            *contada, [](const QString& alias) { return QStringLiteral(" AND %1.DB = 3 ").arg(alias); });
    }
    // The members are destroyed from the last to the first: the reads, the counter, the database
    // object, the attachment and at the end the database itself. Reordering these lines would
    // leave an object alive after the one it refers to.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    std::unique_ptr<BaseContada> contada;
    std::unique_ptr<TConsultasContaCorrenteFb> consultas;
};

// Asks each read for a key that exists, for the same key in another entity where there is one, and
// for keys that must give nothing. An empty optional means that there is no row, which callers
// tell apart from a row with an empty value.
TEST_F(ContaCorrenteFirebird, EachLookupAnswersForTheLinesEntityAndPartition)
{
    auto& q = *consultas;
    // Commitment 900 / number 77: entity 1 on partition 3 (organ 02, unit 01); the
    // same keys exist for entity 2 and on partition 4.
    EXPECT_EQ(q.OrgaoEmpenhoPorChave("1", "900")->ORG_CODIGO, "02");
    EXPECT_EQ(q.OrgaoEmpenhoPorChave("1", "900")->UNOR_CODIGO, "01");
    EXPECT_EQ(q.OrgaoEmpenhoPorChave("2", "900")->ORG_CODIGO, "07");
    EXPECT_FALSE(q.OrgaoEmpenhoPorChave("3", "900"));
    EXPECT_EQ(q.OrgaoEmpenhoPorNumero("1", "77", "2026")->ORG_CODIGO, "02");
    EXPECT_EQ(q.OrgaoEmpenhoPorNumero("2", "77", "2026")->UNOR_CODIGO, "04");
    EXPECT_FALSE(q.OrgaoEmpenhoPorNumero("1", "77", "2025"));
    // An empty number and a year that is not a number give no answer instead of an error, so a
    // malformed document in a line does not stop the run.
    EXPECT_FALSE(q.OrgaoEmpenhoPorNumero("1", "", "2026"));
    EXPECT_FALSE(q.OrgaoEmpenhoPorNumero("1", "77", "20X6"));
    // the commitment's code comes from CODLO_TCE, else CODLO_ANT
    EXPECT_EQ(q.OrgaoEmpenhoPorChave("1", "901")->ORG_CODIGO, "05");

    EXPECT_EQ(q.Desdobramento("1", "900").value_or("?"), "07");
    EXPECT_EQ(q.Desdobramento("2", "900").value_or("?"), "88");
    EXPECT_FALSE(q.Desdobramento("1", "950")); // partition 4 only
    EXPECT_FALSE(q.Desdobramento("1", "TR9"));

    EXPECT_EQ(q.CategoriaAnterior("1", "321", "2025").value_or("?"), "3.3.90.30.05");
    EXPECT_EQ(q.CategoriaAnterior("2", "321", "2025").value_or("?"), "3.3.90.30.09");
    EXPECT_FALSE(q.CategoriaAnterior("1", "321", "2024"));
    EXPECT_FALSE(q.CategoriaAnterior("1", "TR0001", "2025"));

    EXPECT_EQ(q.CodigoOrigemReceita("1112.50.0.1.00.00.00.00").value_or("?"), "1112.51.0.1.00.00.00");
    EXPECT_FALSE(q.CodigoOrigemReceita("1718.01.1.1.00.00.00.00")); // partition 4 only

    const std::optional<TAlteracaoOrcamentaria> r1 = q.AlteracaoR1("55");
    ASSERT_TRUE(r1);
    // Law and decree come as stored, "1500" and "12", without zeros in front; filling them is left
    // to the formatting of the act. The defaults checked further down are already zero texts.
    EXPECT_EQ(QStringList({r1->ANOLEI, r1->LEI, r1->ANODECRETO, r1->DECRETO, r1->TIPOALTERACAO}),
              QStringList({"2025", "1500", "2026", "12", "11"}));
    const std::optional<TAlteracaoOrcamentaria> r2 = q.AlteracaoR2("55");
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->ALTLOA_TipoRecursos, "3");
    // a decree without law or date: the defaults of the read
    const std::optional<TAlteracaoOrcamentaria> semLei = q.AlteracaoR1("56");
    ASSERT_TRUE(semLei);
    EXPECT_EQ(QStringList({semLei->ANOLEI, semLei->LEI, semLei->ANODECRETO, semLei->DECRETO, semLei->TIPOALTERACAO}),
              QStringList({"0000", "00000", "0000", "00000", "0"}));
    EXPECT_TRUE(q.AlteracaoR1("57")); // no budget line: R1 only
    EXPECT_FALSE(q.AlteracaoR2("57"));
    EXPECT_FALSE(q.AlteracaoR1("58")); // partition 4 only

    EXPECT_EQ(q.SequenciaBemTce("10", "555").value_or("?"), "000123");
    EXPECT_FALSE(q.SequenciaBemTce("10", "556")); // blank SEQ_TCE
    EXPECT_FALSE(q.SequenciaBemTce("10", "557")); // partition 4 only
    // The quote and the OR belong to the value: the whole text is compared with the tag numbers,
    // none is equal to it, and so there is no row.
    EXPECT_EQ(q.SequenciaBemTce("10", "558' OR '1'='1").value_or("none"), "none");

    EXPECT_EQ(q.CodigoGeoObra("4", "2025").value_or("?"), "GEO-51");
    // An empty code and a missing work are two answers. The composition turns the first into the
    // finding ".0004" and still prints the year, and the second into ".0005" with an empty text.
    EXPECT_EQ(q.CodigoGeoObra("5", "2025").value_or("?"), ""); // registered without code
    EXPECT_FALSE(q.CodigoGeoObra("6", "2025"));                // partition 4 only
    EXPECT_FALSE(q.CodigoGeoObra("X", "2025"));

    // Transfer TR55: entity 1 has two credit lines on 1... accounts (the lowest
    // SEQUENCIA wins) and one debit line; entity 2 and partition 4 have their own.
    const std::optional<TContaBancariaLinha> credito = q.ContrapartidaTransferencia("1", "TR55", true);
    ASSERT_TRUE(credito);
    EXPECT_EQ(BancoLinha(*credito, "N"), "104|0099-1|5555-2|1");
    const std::optional<TContaBancariaLinha> debito = q.ContrapartidaTransferencia("1", "TR55", false);
    ASSERT_TRUE(debito);
    EXPECT_EQ(BancoLinha(*debito, "N"), "001|0321|777-0|2");
    EXPECT_EQ(BancoLinha(*q.ContrapartidaTransferencia("2", "TR55", true), "N"), "237|9|888-8|1");
    EXPECT_FALSE(q.ContrapartidaTransferencia("1", "TR56", true));
}

TEST_F(ContaCorrenteFirebird, EachKeyIsReadOncePerRun)
{
    auto& q = *consultas;
    // Three rounds of the same twelve calls, so that a key asked again within the run is there to
    // be counted if it were read twice.
    for (int i = 0; i < 3; ++i) {
        q.OrgaoEmpenhoPorChave("1", "900");
        q.OrgaoEmpenhoPorNumero("1", "77", "2026");
        q.Desdobramento("1", "900");
        q.Desdobramento("1", "999"); // no row: kept too
        q.CategoriaAnterior("1", "321", "2025");
        q.CodigoOrigemReceita("1112.50.0.1.00.00.00.00");
        q.AlteracaoR1("55");
        q.AlteracaoR2("55");
        q.SequenciaBemTce("10", "555");
        q.CodigoGeoObra("4", "2025");
        q.ContrapartidaTransferencia("1", "TR55", true);
        q.ContrapartidaTransferencia("1", "TR55", false);
    }
    // Twelve keys, twelve statements: the second and third rounds add none. The two reads of
    // change 55 count separately, as do the two sides of the transfer, and the sub-element of 999,
    // which has no row, is remembered as absent after its first read.
    EXPECT_EQ(contada->consultas, 12);
}

// The other side of a transfer: the bank of the entity's first line of the document on a
// bank account, by side (entity 5's lines in the fixture, each line's bank naming it).
TEST_F(ContaCorrenteFirebird, TheOtherSideOfATransferIsTheFirstLineOfItsSide)
{
    struct Caso
    {
        const char* entidade;
        const char* ndoc;
        bool credito;
        const char* banco; // "" when there is no such line
    };
    // Trailing blanks change nothing, neither in the entity ("5 ") nor in the document ("TR71 "),
    // while upper and lower case do. An entity that is not a number gives no line.
    const Caso casos[] = {
        {"5", "TR70", true, "CD20"},  // lowest SEQUENCIA with a credit, the line of both sides
        {"5", "TR70", false, "D10"},  // lowest with a debit
        {"5", "TR71", true, "BRANC"}, // stored with a trailing blank
        {"5", "TR71 ", true, "BRANC"}, {"5", "TR71", false, ""},     {"5", "TR72", true, ""}, // "tr72": another case
        {"5", "TR73", true, "SNULA"},                                                         // no SEQUENCIA sorts first
        {"5", "TR74", true, ""},                                                              // a null credit is no credit
        {"5", "TR74", false, "CNULO"}, {"5", "TR7", true, ""}, // a prefix of a document is not it
        {"5", "XY75", true, "OUTRO"},                          // a document that is not a transfer
        {"6", "TR70", true, ""},                               // another entity
        {"1", "TR70", true, ""},       {"5 ", "TR70", false, "D10"}, {"X", "TR70", true, ""},
    };
    for (const Caso& c : casos) {
        const std::optional<TContaBancariaLinha> l = consultas->ContrapartidaTransferencia(c.entidade, c.ndoc, c.credito);
        // A missing line and a line without bank both become "" here; the table uses "" for the
        // missing one, so the fixture's lines need a bank that names them.
        EXPECT_EQ(l ? l->BCO_CODIGO : QString(), QString::fromLatin1(c.banco))
            << c.entidade << " " << c.ndoc << " " << (c.credito ? "C" : "D");
    }
}

// December's journal asks the organ of thousands of commitments: an entity's commitments
// are read at once, per location, and every other key of the entity is answered from them,
// a key without a commitment too.
TEST_F(ContaCorrenteFirebird, TheOrgansOfAnEntitysCommitmentsAreReadOnceForAllTheirKeys)
{
    auto& q = *consultas;
    // Keeps two cases apart: "none" is a commitment that was not found, "|" one that was found
    // with blank organ and unit.
    const auto texto = [](const std::optional<TOrgaoUnidade>& o) {
        return o ? o->ORG_CODIGO + '|' + o->UNOR_CODIGO : QStringLiteral("none");
    };
    EXPECT_EQ(texto(q.OrgaoEmpenhoPorChave("1", "900")), "02|01");
    EXPECT_EQ(contada->consultas, 1);
    // The expected count is a running total, so the order of the rows is part of the test. The
    // first location of entity 1 has already cost one read; entity 2 costs the second and the
    // former location of entity 1 the third. The last row goes back to the first combination and
    // must still be answered without a fourth.
    const struct
    {
        const char* entidade;
        const char* pkemp;
        // Chooses the location whose organ is taken. The answers are kept for each entity and
        // location, so the two settings for commitment 900 give different results and do not
        // overwrite each other.
        TLocalEmpenho local;
        QString esperado;
        int consultas; // the reads so far
    } casos[] = {
        {"1", "901", TLocalEmpenho::TceSenaoAnterior, "05|03", 1}, // CODLO_ANT without CODLO_TCE
        {"1", "950", TLocalEmpenho::TceSenaoAnterior, "none", 1},  // partition 4 only
        {"1", "999", TLocalEmpenho::TceSenaoAnterior, "none", 1},  // no such commitment
        {"1", "TR9", TLocalEmpenho::TceSenaoAnterior, "none", 1},  // not a key: no read
        {"2", "900", TLocalEmpenho::TceSenaoAnterior, "07|04", 2}, // the other entity: its own read
        {"2", "901", TLocalEmpenho::TceSenaoAnterior, "none", 2},  // entity 1's commitment
        {"1", "900", TLocalEmpenho::Anterior, "|", 3},             // no former location: blank
        {"1", "901", TLocalEmpenho::Anterior, "05|03", 3},
        {"1", "900", TLocalEmpenho::TceSenaoAnterior, "02|01", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.entidade) + "/" + c.pkemp);
        EXPECT_EQ(texto(q.OrgaoEmpenhoPorChave(c.entidade, c.pkemp, c.local)), c.esperado);
        // Checked after each call and not at the end, which shows the very key that caused an
        // extra read.
        EXPECT_EQ(contada->consultas, c.consultas);
    }
}

// Returns the lines of an expected-results file without the empty ones and without those beginning
// with '#', which serve as notes. The open is checked with EXPECT because an ASSERT cannot be used
// in a function that returns a value; a file that cannot be opened therefore fails the test and
// gives an empty list.
QStringList linhasEsperadas(const char* arquivo)
{
    QFile f(ORVEK_DADOS_TESTE("/contacorrente/") + QString::fromLatin1(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << arquivo;
    QStringList l;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split('\n'))
        if (!linha.isEmpty() && !linha.startsWith('#'))
            l << linha;
    return l;
}

// Each month line of the partition as "SEQUENCIA<TAB>current account", from the
// rows as the journal's main query gives them (mes_consulta.sql on that partition).
QStringList contasCorrentesDoMes(fb::Attachment& att, int particao, Achados& achados, int* leituras)
{
    // Builds the same chain as the fixture above, but for any partition. The caller must pass a
    // valid `leituras`, which is written without a test before returning.
    TBaseGeracaoFb base(att);
    BaseContada contada(base);
    TConsultasContaCorrenteFb consultas(
        contada, [particao](const QString& alias) { return QStringLiteral(" AND %1.DB = %2 ").arg(alias).arg(particao); });
    QFile consulta(ORVEK_DADOS_TESTE("/contacorrente/mes_consulta.sql"));
    EXPECT_TRUE(consulta.open(QIODevice::ReadOnly | QIODevice::Text));
    QString sql = QString::fromUtf8(consulta.readAll());
    // The query file is written for partition 3 and is adapted by replacing that exact text.
    // Another spelling in the file, even another space, would leave the condition as it is and
    // bring partition 3's lines for any partition asked.
    sql.replace(QStringLiteral("A.DB = 3"), QStringLiteral("A.DB = %1").arg(particao));
    TConsultaGeral cds;
    // Goes straight to the database object and not through the counter, so the count returned
    // holds the composer's own reads and not this main query.
    cds.Carregar(base.Consultar(sql));

    // One composer and one set of reads serve the whole month, as keys repeated on several lines
    // have to be answered from what was already read.
    TContaCorrente cc(contextoBase(), consultas, achados.sink());
    QStringList obtido;
    while (!cds.Eof()) {
        const TLinhaContaCorrente l = LinhaContaCorrente(cds);
        // The sequence goes first so that a difference names the line it belongs to, and so that
        // callers can select lines by it.
        obtido << l.SEQUENCIA + '\t' + cc.Montar(l);
        cds.Proximo();
    }
    *leituras = contada.consultas;
    return obtido;
}

// The fixture month: each line with the current account written by hand beside it.
TEST(ContaCorrenteMes, FixtureMonthLinesGiveTheirHandWrittenCurrentAccounts)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contacorrente/mes.sql"));
    Achados a;
    // Filled by the call inside the next check, so the count must be examined after it.
    int leituras = 0;
    EXPECT_EQ(contasCorrentesDoMes(att, 3, a, &leituras).join('\n').toStdString(),
              linhasEsperadas("mes_contacorrente.txt").join('\n').toStdString());
    EXPECT_EQ(a.lista, QStringList());
    // Commitment 900 (organ, sub-element), TR10, change 55, work 4/2025: each read
    // once although several lines ask.
    EXPECT_EQ(leituras, 5);
}

// The demo exercise's March lines carry real current accounts. The demo's ledger also
// holds the accounting demo's March lines (1010 to 1015, their files are the journal
// writer's tests); this test looks at the current-account script's lines 5001 to 5012.
TEST(ContaCorrenteMes, DemoMonthLinesGiveTheirHandWrittenCurrentAccounts)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fbtest::applyDemoScripts(att);
    Achados a;
    int leituras = 0;
    // The demo data is read on partition 1, which also exercises the replacement of the partition
    // in the query text.
    QStringList obtido = contasCorrentesDoMes(att, 1, a, &leituras);
    // Compares the number before the tab, so the range is numeric and not by text. Text that is no
    // number would convert to 0 and be removed too.
    obtido.removeIf([](const QString& l) {
        const int sequencia = l.section('\t', 0, 0).toInt();
        return sequencia < 5001 || sequencia > 5012;
    });
    EXPECT_EQ(obtido.join('\n').toStdString(), linhasEsperadas("demo_contacorrente.txt").join('\n').toStdString());
    // Covers the whole month, including the lines removed above: their text is not compared here,
    // but they must raise no finding either.
    EXPECT_EQ(a.lista, QStringList());
}

} // namespace

} // namespace teste_contacorrente
