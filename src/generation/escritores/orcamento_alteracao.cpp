// The month's alterations of the allocations (ALTERACAO_LOA): the allocation
// movements by decree, their type, law and decree checked, rows alike in every
// field but the amount merged into one.
#include "generation/escritores/orcamento.h"

#include "generation/escritores/orcamento_comum.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "platform/decimal.h"

#include <QHash>

#include <memory>

using orcamento::decimalDoTexto;
using orcamento::fonteDaLinha;
using orcamento::juncoesClienteProjeto;
using orcamento::NomesFonteAlteracao;
using orcamento::numeroAcaoDaLinha;
using orcamento::posicoes;

// ---- ALTERACAO_LOA ----------------------------------------------------------------

namespace {

Decimal absoluto(const Decimal& d)
{
    return d.sign() < 0 ? -d : d;
}

// The month's allocation movements, grouped. At the level of the modality one
// block selects the movements that change the credits (reclassifications of
// indicator 9 become types 9 and 10, unless the type is tipo_ms's alone); at the level of the element the
// transpositions (indicators 7 and 8) are split by sign, so that the credit
// taken and the credit given each make their own row.
QString consultaAlteracoes(const TContextoRodada& rod, bool nivelModalidade, bool tipoSoDoTipoMs, bool tipoMovNulo,
                           bool modalidadeSoCreditos, bool modalidadeDoisCaracteres, QVariantList& p)
{
    // Two flags count only at the modality level, where modalidadeSoCreditos is tested first and
    // so wins over modalidadeDoisCaracteres. At the element level neither changes the statement.
    const TFonteRecurso& f = rod.Politica().fonteRecurso;
    // Builds one whole grouped select without its ORDER BY and appends that select's own bindings
    // to p. Each text built must therefore go into the final statement exactly once: one dropped
    // or used twice would leave the "?" and the values in p out of step.
    auto bloco = [&rod, &p, &f, nivelModalidade, tipoSoDoTipoMs, tipoMovNulo,
                  modalidadeSoCreditos](const QString& ie, const QString& condicao) -> QString {
        // The decree's kind of movement: an annulment ('A') keeps the type; a
        // decree without it as the year reads it.
        const QString naoAnulacao
            = tipoMovNulo ? QStringLiteral("COALESCE(B.TIPOMOV, '') <> 'A'") : QStringLiteral("B.TIPOMOV <> 'A'");
        // In SQL a null TIPOMOV makes <> 'A' neither true nor false, so without tipoMovNulo such a
        // row falls to the ELSE. With IE '9', a value of -50 and a null TIPOMOV, the type is '10'
        // when tipoMovNulo is set and the first two characters of TIPO_MS when it is not. The sign
        // is tested before the sum, and as the type is a grouping column, entries and withdrawals
        // never net against each other.
        const QString tipo = nivelModalidade && !tipoSoDoTipoMs
                                 ? QStringLiteral("CASE WHEN A.IE = '9' AND A.VALOR >= 0 AND %1 THEN '9' "
                                                  "WHEN A.IE = '9' AND A.VALOR < 0 AND %1 THEN '10' "
                                                  "ELSE SUBSTRING(A.TIPO_MS FROM 1 FOR 2) END")
                                       .arg(naoAnulacao)
                                 : QStringLiteral("SUBSTRING(A.TIPO_MS FROM 1 FOR 2)");
        // At the element level the choice is made again for each line from its own partition's CLI
        // row, so a partition detailed at 'M' still gets '00'. The join is a LEFT JOIN: a line
        // without a client row keeps its own element.
        const QString elemento = nivelModalidade
                                     ? QStringLiteral("'00'")
                                     : QStringLiteral("CASE WHEN CLI.ZOVEV_NIVELDETALHA = 'M' THEN '00' ELSE C.ELEMENTO END");
        // The values are bound in the order their "?" appear: the join's year, then the month.
        const QString juncoes = juncoesClienteProjeto(rod, QStringLiteral("C"), p);
        const QString mes = condicaoMes(rod, QStringLiteral("A.DTLAN"), p);
        // The select has 26 plain columns followed by the sum, and both GROUP BY and the final
        // ORDER BY refer to them by position. A column added or moved here means changing
        // posicoes(1, 26) and the numbers in ordem. DOTAC and CREDITO are not read by the mapping;
        // they only keep allocations with the same codes in separate groups. HAVING leaves out a
        // group that nets to zero at two decimals, such as 10.00 and -10.00 on one allocation.
        QString sql
            = QStringLiteral("SELECT C.EMPRESA, C.ORGAO AS ORG_CODIGO, C.UNIDADE AS UNOR_CODIGO, ")
              + numeroAcaoDaLinha(rod, QStringLiteral("C"))
              + QStringLiteral(" AS PRAT_NUMERO, C.CATEGORIA AS CTEC_CODIGO, C.GRUPO AS NDESP_CODIGO, "
                               "C.MODALIDADE AS MDAP_CODIGO, ")
              + elemento + QStringLiteral(" AS ELDE_CODIGO, ")
              + (nivelModalidade && !modalidadeSoCreditos ? QStringLiteral("'00'") : QStringLiteral("C.DESDOBRO"))
              + QStringLiteral(" AS SELDE_CODIGO, C.FUNCAO AS FN_CODIGO, C.SUBFUNCAO AS SFN_CODIGO, "
                               "C.PROGRAMA AS PRG_CODIGO, C.FONINDUSO AS DRIDS_CODIGO, C.FONGRUPO AS DRGRP_CODIGO, ")
              + fonterecurso::SqlEspecificacao(f, QStringLiteral("C.FONCODIGO")) + QStringLiteral(" AS DRESP_CODIGO, ")
              + fonterecurso::SqlDestinacao(f, QStringLiteral("C.FONRO"))
              + QStringLiteral(" AS DESTREC_CODIGO, A.DTLAN AS AORC_DATA, "
                               "B.LEI AS LEI_NUMERO, EXTRACT(YEAR FROM B.DTLEI) AS ANOLEI, B.DECRETONUM AS DECR_NUMERO, "
                               "EXTRACT(YEAR FROM B.DTLAN) AS ANODECRETO, ")
              + ie + QStringLiteral(" AS IE, ") + tipo
              + QStringLiteral(" AS ALTLOA_TIPOALTERACAO, SUBSTRING(A.TIPO_RECURSO FROM 1 FOR 1) AS ALTLOA_TIPORECURSOS, "
                               "C.DOTAC, C.CREDITO, SUM(A.VALOR) AS ALTLOA_VALOR "
                               "FROM DESALD A INNER JOIN CADDECRETO B ON ")
              + CondicaoJuncao(rod.Politica(), juncao::DecretoAlteracao, QStringLiteral("A"), QStringLiteral("B"))
              + QStringLiteral(" INNER JOIN DESDIS C ON ")
              + CondicaoJuncao(rod.Politica(), juncao::FichaDespesa, QStringLiteral("A"), QStringLiteral("C")) + juncoes
              + QStringLiteral("WHERE ") + mes + QStringLiteral(" AND ") + condicao + rod.FiltraDB(QStringLiteral("A"))
              + QStringLiteral(" GROUP BY ") + posicoes(1, 26)
              + QStringLiteral(" HAVING CAST(SUM(A.VALOR) AS NUMERIC(14, 2)) <> 0");
        return sql;
    };
    // Rows in the order every layout gives them: classification up to the
    // subfunction, then the decree's law (columns 1 to 11 and 18); the rest only
    // fixes the order of rows the layout leaves tied.
    const QString ordem
        = QStringLiteral(" ORDER BY ") + posicoes(1, 11) + QStringLiteral(", 18, 12, 14, 15, 16, 17, 20, 22, 23");
    // Some layouts read at the modality the credits alone, their type written with a dash.
    if (nivelModalidade && modalidadeSoCreditos)
        return bloco(QStringLiteral("COALESCE(A.IE, '0')"),
                     QStringLiteral("SUBSTRING(A.TIPO_MS FROM 1 FOR 2) IN ('1-', '2-', '3-', '4-')"))
               + ordem;
    // The dash is part of the test, so '1-' passes while '11' and '12' do not. Types 5 and 6 enter
    // only with indicator 9, and 7 and 8 only with indicator 7. The filter reads the stored
    // TIPO_MS, not the type the CASE may put in its place.
    if (nivelModalidade && modalidadeDoisCaracteres)
        return bloco(QStringLiteral("COALESCE(A.IE, '0')"),
                     QStringLiteral("(SUBSTRING(A.TIPO_MS FROM 1 FOR 2) IN ('1-', '2-', '3-', '4-', '9-', '10') "
                                    "OR (SUBSTRING(A.TIPO_MS FROM 1 FOR 2) IN ('5-', '6-') AND A.IE = '9') "
                                    "OR (SUBSTRING(A.TIPO_MS FROM 1 FOR 2) IN ('7-', '8-') AND A.IE = '7'))"))
               + ordem;
    // Here the first character decides, so '11' and '12' pass as well, through their '1'. A '5-'
    // with indicator 9 passes and, where the CASE applies, leaves as type 9 or 10; a '5-' with
    // another indicator is not selected.
    if (nivelModalidade)
        return bloco(QStringLiteral("COALESCE(A.IE, '0')"),
                     QStringLiteral("(SUBSTRING(A.TIPO_MS FROM 1 FOR 2) = '10' "
                                    "OR SUBSTRING(A.TIPO_MS FROM 1 FOR 1) IN ('1', '2', '3', '4', '9') "
                                    "OR (SUBSTRING(A.TIPO_MS FROM 1 FOR 1) IN ('5', '6') AND A.IE = '9') "
                                    "OR (SUBSTRING(A.TIPO_MS FROM 1 FOR 1) IN ('7', '8') AND A.IE = '7'))"))
               + ordem;
    // A movement without indicator belongs to the first block, not to none.
    const QStringList blocos
        = {bloco(QStringLiteral("COALESCE(A.IE, '0')"), QStringLiteral("COALESCE(A.IE, '0') NOT IN ('7', '8')")),
           bloco(QStringLiteral("'7+'"), QStringLiteral("A.IE = '7' AND A.VALOR > 0")),
           bloco(QStringLiteral("'7-'"), QStringLiteral("A.IE = '7' AND A.VALOR < 0")),
           bloco(QStringLiteral("'8+'"), QStringLiteral("A.IE = '8' AND A.VALOR > 0")),
           bloco(QStringLiteral("'8-'"), QStringLiteral("A.IE = '8' AND A.VALOR < 0"))};
    // UNION removes equal rows, but each block is already grouped and the IE literals '7+', '7-',
    // '8+' and '8-' keep the signed blocks distinct, so two movements of the same amount are not
    // lost. The order goes once, after the last block, and applies to the whole union.
    return blocos.join(QStringLiteral(" UNION ")) + ordem;
}

// The court's alteration type of a movement type text: "10", "11", "12" as
// they are (only "10" with `soDez`), else its first digit; empty when it begins
// with neither.
QString tipoAlteracao(const QString& tipo, bool soDez)
{
    // The text is trimmed before it is cut, so " 9" gives "9".
    const QString dois = tipo.trimmed().left(2);
    // The two-digit types must be tested before the single digit, or "10" would come out as "1".
    // With soDez, "11" and "12" do go on to the next test and become "1".
    if (dois == QLatin1String("10") || (!soDez && (dois == QLatin1String("11") || dois == QLatin1String("12"))))
        return dois;
    // Zero is outside the range: "5-" gives "5", while "0-" gives an empty text.
    if (!dois.isEmpty() && dois.at(0) >= QLatin1Char('1') && dois.at(0) <= QLatin1Char('9'))
        return dois.left(1);
    return QString();
}

// Shared by the opening and the mapping of one writer and kept alive by their lambdas. Nothing
// empties linhas and somas between rows or runs, so the row numbers hold only for the output
// packet they were taken from.
struct TEstadoAlteracao
{
    QList<PacketField> leiaute;            // the year's fields
    QString leiOrcamento, anoLeiOrcamento; // the budget law (PARAMORC)
    QHash<QString, int> linhas;            // merge key -> output row
    // Kept apart from the output because the cell holds only the two-decimal text; adding to the
    // Decimal avoids reading that text back.
    QHash<int, Decimal> somas;             // output row -> amount so far
};

} // namespace

// Puts together the writer's three steps: the query chooses its level, the opening reads the
// budget law, and the mapping turns each query row into a new output row, an addition to an
// earlier one, or findings alone. The opening must run before the first row, since types from 5 up
// take their law from it.
TEscritorTabela EscritorAlteracaoLoa(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TEscritorTabela e = escritorTabela(QStringLiteral("ALTERACAO_LOA"), LayoutAlteracaoLoa(rodada.Politica().fonteRecurso));
    auto estado = std::make_shared<TEstadoAlteracao>();
    // The merge key is built with the same fields the writer outputs, so two rows count as equal
    // exactly by what this year's layout holds.
    estado->leiaute = e.campos;
    // The parameters are copied into locals and captured by value because the lambdas run after
    // this function has returned, when the reference to parametros may no longer be valid.
    const bool tipoSoDoTipoMs = parametros.tipoAlteracaoSoDoTipoMs;
    const bool tipoMovNulo = parametros.tipoMovNuloReclassificado;
    const bool modalidadeSoCreditos = parametros.alteracaoModalidadeSoCreditos;
    const bool modalidadeDoisCaracteres = parametros.alteracaoModalidadeDoisCaracteres;
    const QString naturezas = parametros.naturezasLeiAlteracao;
    const TDecretoAlteracaoLoa verificaDecreto = parametros.decretoAlteracaoLoa;
    // The last type that stands on the budget law (types 5 up to it).
    const int ultimoTipoNaLeiOrcamento = parametros.transposicaoNaLeiOrcamento ? 10 : 8;
    definirConsulta(
        e,
        [tipoSoDoTipoMs, tipoMovNulo, modalidadeSoCreditos, modalidadeDoisCaracteres](
            const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            const TResultadoConsulta nivel
                = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 ZOVEV_NIVELDETALHA FROM CADCLI")
                                     + rod.FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")));
            // One row settles the form of the whole statement. No row, or any value other than
            // 'M', gives the element level.
            const bool modalidade
                = !nivel.linhas.isEmpty() && TextoDoValor(nivel.linhas.first().value(0)).trimmed() == QLatin1String("M");
            return consultaAlteracoes(rod, modalidade, tipoSoDoTipoMs, tipoMovNulo, modalidadeSoCreditos,
                                      modalidadeDoisCaracteres, p);
        });
    e.aoAbrir = [estado](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC")
                                                        + rod.FiltraDB(QStringLiteral("PARAMORC"), QStringLiteral("WHERE"))
                                                        + QStringLiteral(" ORDER BY PK_PARAMORC"));
        if (!r.linhas.isEmpty()) {
            estado->leiOrcamento = TextoDoValor(r.linhas.first().value(0)).trimmed();
            // Takes the year from a date text with the day first: "15/12/2023" gives "2023". A
            // text with the year first would give the wrong characters.
            estado->anoLeiOrcamento = TextoDoValor(r.linhas.first().value(1)).mid(6, 4);
        }
    };
    const bool semTipoEnviada = parametros.alteracaoSemTipoEnviada;
    e.mapear = [estado, tipoSoDoTipoMs, verificaDecreto, ultimoTipoNaLeiOrcamento, naturezas,
                semTipoEnviada](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int linha = m.Geral().RecNo();
        // arq outlives the row, and a row without type sets no law below. Without this it would
        // carry the law of the row before it.
        arq.leiNumero.clear();
        QString decreto;
        // The flag that leaves the type to TIPO_MS alone also limits the two-digit types to "10",
        // so "11" is read as "1" in those layouts.
        const QString tipo = tipoAlteracao(texto(m, "ALTLOA_TIPOALTERACAO"), tipoSoDoTipoMs);
        // The sign is dropped before the merge, so rows joined below add their magnitudes: 100.00
        // and -40.00 with equal fields give 140.00.
        const Decimal valor = absoluto(decimalDoTexto(texto(m, "ALTLOA_VALOR")));
        const QString data = texto(m, "AORC_DATA");
        const QString numeroDecreto = texto(m, "DECR_NUMERO");
        // A finding does not stop the row; whether it is written is decided further down, after
        // the other checks have had their turn.
        if (EmBranco(texto(m, "ALTLOA_TIPORECURSOS")))
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00001"),
                            QStringLiteral("Tipo de Recurso do Registro de Dotação com data \"") + data
                                + QStringLiteral("\" e IE: ") + texto(m, "IE")
                                + QStringLiteral(" não foi informado e é necessário."),
                            linha);
        if (tipo.isEmpty())
            RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00002"),
                            QStringLiteral("Tipo de Alteração do Registro de Dotação com data \"") + data
                                + QStringLiteral("\" não foi informado e é necessário."),
                            linha);
        const QString dicaLei = QStringLiteral("Dadire > Despesa > Manut. Dotação > Lançamento do Decreto: \"")
                                + numeroDecreto + QStringLiteral("\" com data \"") + data + QLatin1Char('"');
        // An empty type converts to 0, which is below 5 and so keeps the row out of the budget
        // law's branch.
        const int numeroTipo = tipo.toInt();
        // Number 123 of 2024 becomes "00123/2024". The reference is also written for the types
        // that stand on the budget law, though their decree is not checked.
        if (!tipo.isEmpty())
            decreto = ZerosAEsquerda(numeroDecreto.trimmed(), 5) + QLatin1Char('/') + texto(m, "ANODECRETO").trimmed();
        if (numeroTipo >= 5 && numeroTipo <= ultimoTipoNaLeiOrcamento) {
            // Changes of detail and of source (and, in some layouts, the
            // transpositions) stand on the budget law itself.
            arq.leiNumero = ZerosAEsquerda(estado->leiOrcamento, 5) + QLatin1Char('/') + estado->anoLeiOrcamento;
        } else if (!tipo.isEmpty()) {
            // The query's own columns are checked first, and VerificarLei is called even when they
            // are blank. One row can thus record both 00005 and 00003.
            if (EmBranco(texto(m, "LEI_NUMERO")) || EmBranco(texto(m, "ANOLEI")))
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00005"),
                                QStringLiteral("Número da Lei está em branco"), linha, dicaLei);
            arq.leiNumero = m.VerificarLei(QStringLiteral("DADIRE DOTACAO"), texto(m, "LEI_NUMERO"), texto(m, "ANOLEI"),
                                           texto(m, "EMPRESA"), naturezas, true);
            // Looks for digits rather than text, so a reference holding only "/" counts as empty.
            if (SomenteNumeros(RemoveEspacos(arq.leiNumero)).isEmpty())
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00003"),
                                QStringLiteral("Número da Lei não pode ser vazio quando "
                                               "ALTLOA_TipoAlteracao = 1,2,3 ou 4"),
                                linha, dicaLei);
            bool semDecreto = false;
            switch (verificaDecreto) {
            case TDecretoAlteracaoLoa::NaoVerificado:
                break;
            case TDecretoAlteracaoLoa::SemDigito:
                // A decree number such as "S/N" is reported here, because it has no digit.
                semDecreto = SomenteNumeros(numeroDecreto).isEmpty();
                break;
            case TDecretoAlteracaoLoa::EmBranco:
                // Only a blank number is reported; "S/N" is accepted.
                semDecreto = EmBranco(numeroDecreto);
                break;
            case TDecretoAlteracaoLoa::ReferenciaSemDigito:
                // Tests the number together with its year, so the digits of the year alone are
                // enough to pass.
                semDecreto = SomenteNumeros(decreto).isEmpty();
                break;
            }
            if (semDecreto)
                RegistrarAchado(m, AchadosOrcamento(), QStringLiteral("ALTERACAO_LOA.00004"),
                                QStringLiteral("Decreto não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4"), linha,
                                QLatin1Char('"') + data + QLatin1Char('"'));
        }
        const QString recursos = formatado(QStringLiteral("S"), texto(m, "ALTLOA_TIPORECURSOS").trimmed(), 1);
        // The return comes before appendRow, so a row left out leaves its findings but no
        // half-filled output row. With semTipoEnviada the row goes on, an empty type being written
        // as a null value.
        if (!semTipoEnviada && (tipo.isEmpty() || recursos.isEmpty()))
            return;

        const QString unidade = UnidadeTce(texto(m, "UNOR_CODIGO").trimmed(), SimNao(rod.zeroADireitaNaUnidade)).left(3);
        arq.unorCodigo = unidade;
        // Codes are padded before the key is made, so "5" and "05" in a two-digit field fall on
        // the same output row.
        auto z = [&m, &rod, &arq](const char* campo, int largura) -> QString {
            return ZerosAEsquerda(texto(m, campo).trimmed(), largura);
        };
        // Reached with an empty law when the row has no type or when VerificarLei returns nothing.
        const QString lei = arq.leiNumero.isEmpty() ? QStringLiteral("00000/0000") : arq.leiNumero;
        // The fields but the amount, which is set apart.
        const TCamposLinha campos
            = TCamposLinha{{QStringLiteral("LOA_AnoExercicio"), rod.anoTexto.trimmed()},
                           {QStringLiteral("ORG_Codigo"), z("ORG_CODIGO", 2)},
                           {QStringLiteral("UNOR_Codigo"), unidade},
                           {QStringLiteral("PRAT_Numero"), z("PRAT_NUMERO", 5)},
                           {QStringLiteral("CTEC_Codigo"), z("CTEC_CODIGO", 1)},
                           {QStringLiteral("NDESP_Codigo"), z("NDESP_CODIGO", 1)},
                           {QStringLiteral("MDAP_Codigo"), z("MDAP_CODIGO", 2)},
                           {QStringLiteral("ELDE_Codigo"), z("ELDE_CODIGO", 2)},
                           {QStringLiteral("SELDE_Codigo"), z("SELDE_CODIGO", 2)},
                           {QStringLiteral("FN_Codigo"), z("FN_CODIGO", 2)},
                           {QStringLiteral("SFN_Codigo"), z("SFN_CODIGO", 3)},
                           {QStringLiteral("PRG_Codigo"), z("PRG_CODIGO", 4)},
                           {QStringLiteral("AORC_Data"), formatado(QStringLiteral("D"), data, 0)},
                           {QStringLiteral("LEI_Numero"), lei},
                           {QStringLiteral("DECR_Numero"), decreto},
                           {QStringLiteral("ALTLOA_TipoAlteracao"), tipo.isEmpty() ? QVariant() : QVariant(tipo.toInt())},
                           {QStringLiteral("ALTLOA_TipoRecursos"), recursos}}
              + fonteDaLinha(m, NomesFonteAlteracao);
        // Rows equal in every field but the amount (as the fields keep them) are
        // one alteration: their amounts add up.
        const QString textoChave = ChaveDosCampos(estado->leiaute, campos);
        // The indicator, DOTAC and CREDITO are not among the fields, so rows the query kept apart
        // can meet here. A merged row stays where its first occurrence was written, which keeps
        // the query's order.
        const auto achado = estado->linhas.constFind(textoChave);
        if (achado != estado->linhas.constEnd()) {
            // The entry exists already, because linhas and somas are filled together for each new
            // row.
            Decimal& soma = estado->somas[*achado];
            soma += valor;
            // Writes the whole sum over the previous amount: 100.00 followed by 25.50 leaves
            // 125.50 in the cell.
            Definir(saida, *achado, "ALTLOA_Valor", soma.toString(2));
            return;
        }
        // The index is kept in both maps, so output rows must not be removed or reordered while
        // the mapping runs.
        const int r = saida.appendRow();
        DefinirCampos(saida, r, campos);
        Definir(saida, r, "ALTLOA_Valor", valor.toString(2));
        estado->linhas.insert(textoChave, r);
        estado->somas.insert(r, valor);
    };
    return e;
}
