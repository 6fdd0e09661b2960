// The accounting journal LANCAMENTO_CONTABIL_DIARIO_TCE: the values it reads once a
// run, the ledger repairs in their order, the main query with the columns of the
// current account, the checks of its lines and the line numbers of each entry.
#include "generation/escritores/contabil_comum.h"
#include "generation/escritores/contabil_linhasguardadas.h"
#include "generation/escritores/contacorrentedodiario.h"

#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <optional>

using contabil::achados;
using contabil::ArquivoDiario;
using contabil::carregarOuAvisar;
using contabil::JuncaoPlanoDaLinha;
using contabil::mesDeEncerramento;
using contabil::naTransacaoDoArquivo;
using contabil::nivelDetalha;
using contabil::primeiroTexto;
using contabil::TituloOrc6710;
using contabil::TituloRec1701;
using contabil::TituloRec1703;

// ---- Journal -------------------------------------------------------------------------

namespace {

// PARAMORC's law, the entity's CNPJ and the detail level of the open partition.
TValoresDiario lerValoresDiario(TServicosEscrita& m)
{
    TValoresDiario v;
    IBaseGeracao& base = m.Base();
    const TResultadoConsulta lei = base.Consultar(QStringLiteral("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC")
                                                  + m.Rodada().FiltraDB(QStringLiteral("PARAMORC"), QStringLiteral("WHERE"))
                                                  + QStringLiteral(" ORDER BY PK_PARAMORC"));
    if (!lei.linhas.isEmpty()) {
        v.lei = TextoDaColuna(lei.linhas.first().value(0));
        v.dtLei = TextoDaColuna(lei.linhas.first().value(1));
    }
    TComandoSql cgc;
    cgc << QStringLiteral("SELECT FIRST 1 CGC FROM CADCLI")
        << m.Rodada().FiltraDB(QStringLiteral("CADCLI"), QStringLiteral("WHERE")) << QStringLiteral(" ORDER BY PK_CADCLI");
    const QString c = primeiroTexto(base, cgc);
    // "99999999/9999-99" as the client row keeps it.
    v.cnpjEntidade = c.mid(0, 2) + QLatin1Char('.') + c.mid(2, 3) + QLatin1Char('.') + c.mid(5, 3) + QLatin1Char('/')
                     + c.mid(9, 4) + QLatin1Char('-') + c.mid(14, 2);
    v.nivelDetalha = nivelDetalha(m);
    return v;
}

void lerSinaisDiario(TDiarioTce& d, TValoresDiario& v)
{
    TServicosEscrita& m = d.Servicos();
    // The shortcuts answer for the lines the file sends: a run for every entity ("0")
    // sends every entity's lines of the partition, so it asks about all of them.
    const bool todas = d.Entidade() == 0;
    TComandoSql ant;
    ant << QStringLiteral("SELECT FIRST 1 DESPES.CATEC_ANT2 FROM DESPES INNER JOIN DESDIS ON ")
               + CondicaoJuncao(m.Politica(), juncao::FichaDespesa, QStringLiteral("DESPES"), QStringLiteral("DESDIS"))
               + QStringLiteral(" WHERE DESPES.CATEC_ANT2 IS NOT NULL");
    if (!todas)
        ant << QStringLiteral(" AND DESDIS.EMPRESA = ") << ValorSql{d.Entidade()};
    ant << m.Rodada().FiltraDB(QStringLiteral("DESPES"));
    v.categoriasAnteriores = !m.Base().Consultar(ant.sql, ant.parametros).linhas.isEmpty();
}

// A revenue code's origin (CODRE_ORIGEM of R) written without its dots.
const QString OrigemSemPontos
    = QStringLiteral("SUBSTRING(R.CODRE_ORIGEM FROM 1 FOR 4) || SUBSTRING(R.CODRE_ORIGEM FROM 6 FOR 2) "
                     "|| SUBSTRING(R.CODRE_ORIGEM FROM 9 FOR 1) || SUBSTRING(R.CODRE_ORIGEM FROM 11 FOR 1) "
                     "|| SUBSTRING(R.CODRE_ORIGEM FROM 13 FOR 2) || SUBSTRING(R.CODRE_ORIGEM FROM 16 FOR 2) "
                     "|| SUBSTRING(R.CODRE_ORIGEM FROM 19 FOR 2)");

// Whether the partition's revenue table has a code with an origin that, written without its
// dots, is another code: where it has none no line's revenue code is translated.
bool tabelaTraduzReceitas(TDiarioTce& d)
{
    const QString tabela = QStringLiteral("SELECT FIRST 1 1 FROM RECTAB R WHERE NOT (R.CODRENUMERO LIKE '9999%') "
                                          "AND SUBSTRING(R.CODRENUMERO FROM 1 FOR 14) <> ")
                           + OrigemSemPontos + d.Particao(QStringLiteral("R"));
    return !d.Servicos().Base().Consultar(tabela).linhas.isEmpty();
}

// Whether some revenue code of `codigos` (of the file's lines: the code without trailing
// blanks and the line's partition) is translated: the revenue table has it (the first 14
// characters of CODRENUMERO) in the line's partition with an origin that, written without
// its dots, is another code. The codes compared as the engine compares them, or, for a text
// it may compare otherwise (outside plain ASCII), taken as translated.
bool receitasATraduzirDasLinhas(TDiarioTce& d, const QSet<QPair<QString, qint64>>& codigos)
{
    if (codigos.isEmpty())
        return false;
    const auto semBrancos = [](QString t) {
        while (t.endsWith(QLatin1Char(' ')))
            t.chop(1);
        return t;
    };
    const auto ascii = [](const QString& t) {
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    };
    for (const QPair<QString, qint64>& c : codigos)
        if (!ascii(c.first))
            return true;
    const QString sql = QStringLiteral("SELECT SUBSTRING(R.CODRENUMERO FROM 1 FOR 14), R.DB, ") + OrigemSemPontos
                        + QStringLiteral(" FROM RECTAB R WHERE NOT (R.CODRENUMERO LIKE '9999%') AND R.DB IS NOT NULL")
                        + d.Particao(QStringLiteral("R"));
    for (const QList<QVariant>& r : d.Servicos().Base().Consultar(sql).linhas) {
        if (r.value(0).isNull() || r.value(2).isNull())
            continue;
        const QString codigo = semBrancos(TextoDaColuna(r.value(0)));
        const QString origem = semBrancos(TextoDaColuna(r.value(2)));
        if (!ascii(codigo) || !ascii(origem))
            return true;
        if (codigos.contains({codigo, r.value(1).toLongLong()}) && codigo != origem)
            return true;
    }
    return false;
}

// Whether some line of the file has a revenue code the revenue table translates, asked of
// the ledger (where the month's read did not give the lines' codes; only where the table
// has a code to translate, tabelaTraduzReceitas: else the month's lines are not read again
// to find none).
bool receitasATraduzirDoLivro(TDiarioTce& d)
{
    TServicosEscrita& m = d.Servicos();
    const bool todas = d.Entidade() == 0;
    const QString origemSemPontos = OrigemSemPontos;
    TComandoSql rec;
    rec << QStringLiteral("SELECT FIRST 1 A.CODRE FROM CONDIA_TCE A INNER JOIN RECTAB R ON "
                          "SUBSTRING(R.CODRENUMERO FROM 1 FOR 14) = A.CODRE AND R.DB = A.DB WHERE ")
        << d.W();
    if (!todas)
        rec << QStringLiteral(" AND A.UG = ") << ValorSql{d.Entidade()};
    rec << QStringLiteral(" AND A.CODRE IS NOT NULL AND NOT (A.CODRE LIKE '9999%') AND NOT (R.CODRENUMERO LIKE '9999%') "
                          "AND A.CODRE <> ")
               + origemSemPontos
        << d.Particao(QStringLiteral("A"));
    return !m.Base().Consultar(rec.sql, rec.parametros).linhas.isEmpty();
}

// ORC67-10: the accumulated balance of every programme on 511 and 611 must agree.
// The entity's lines are read once, every programme's two balances summed in the same
// pass; as two sub-queries per programme they read the entity's lines again for each.
// Only the class-'1' lines count, and a programme without one has no balance and is not
// checked: those lines alone are read, on the opening lines' days.
void verificarOrc6710(TDiarioTce& d, const TParametrosContabil& par)
{
    TServicosEscrita& m = d.Servicos();
    auto saldo = [](const QString& conta, bool debitoMenosCredito) -> QString {
        const QString da
            = QStringLiteral("SUM(CASE WHEN Y.BALCO LIKE '") + conta + QStringLiteral("%' AND Y.IE = '1' THEN Y.%1 END)");
        return QStringLiteral("CAST(")
               + (debitoMenosCredito
                      ? da.arg(QStringLiteral("DEBIT")) + QStringLiteral(" - ") + da.arg(QStringLiteral("CREDI"))
                      : da.arg(QStringLiteral("CREDI")) + QStringLiteral(" - ") + da.arg(QStringLiteral("DEBIT")))
               + QStringLiteral(" AS DECIMAL(18,2))");
    };
    TComandoSql c;
    c << QStringLiteral("SELECT Y.CDPROGRAMA, ") + saldo(QStringLiteral("511"), true) + QStringLiteral(" AS SALDO511, ")
             + saldo(QStringLiteral("611"), false)
             + QStringLiteral(" AS SALDO611 FROM CONDIA_TCE Y WHERE Y.CDPROGRAMA IS NOT NULL AND Y.IE = '1' AND Y.UG = ?");
    c.parametros << d.Entidade();
    c << d.DatasDaAbertura(QStringLiteral("Y")) << m.Rodada().FiltraDB(QStringLiteral("Y"))
      << QStringLiteral(" GROUP BY 1 ORDER BY 1");
    const TResultadoConsulta r = m.Base().Consultar(c.sql, c.parametros);
    for (const QList<QVariant>& linha : r.linhas) {
        if (linha.value(1).isNull() || linha.value(2).isNull())
            continue;
        const QString s511 = FormatarDecimalTexto(TextoDaColuna(linha.value(1)), 2);
        const QString s611 = FormatarDecimalTexto(TextoDaColuna(linha.value(2)), 2);
        // The balances are shown to the accountant as "#0.00" with the Brazilian decimal
        // comma, whatever the machine's own settings.
        auto exibido = [](QString s) { return s.replace(QLatin1Char('.'), QLatin1Char(',')); };
        if (s511 != s611)
            RegistrarAchadoDeTitulo(
                m, achados(par), ArquivoDiario + QStringLiteral(".0000"), TituloOrc6710,
                QStringLiteral("Validação ORC67-10 – O Saldo Acumulado dos programas deve conferir na 511 x 611 "), 0,
                {TextoDaColuna(linha.value(0)), exibido(s511), exibido(s611)});
    }
}

// REC17-03 and REC17-01: the sources 01 and 02 go only with the revenues that are the
// base of the education (MDE) and health (ASPS) minimums.
// The columns the check reads, found by name once for the query (-1: not there, and read
// by name, which raises).
struct TColunasFonteReceita
{
    int especie = -1, ficha = -1, fonte = -1;
};

void verificarFonteReceita(TServicosEscrita& m, const TParametrosContabil& par, const TColunasFonteReceita& colunas)
{
    const auto texto = [&m](int coluna, const QString& nome) {
        return coluna < 0 ? m.Geral().Texto(nome) : m.Geral().TextoNaColuna(coluna);
    };
    const QString especie = texto(colunas.especie, QStringLiteral("ESPRC_CODIGO"));
    const QString ficha = texto(colunas.ficha, QStringLiteral("FICHA_REC"));
    if (especie.isEmpty() || ficha.isEmpty())
        return;
    static const QStringList baseMde
        = {"1113031", "1113034", "1118011", "1118014", "1118023", "1118024", "1119011", "1718012", "1718013",
           "1718014", "1718015", "1718018", "1718061", "1718991", "1728011", "1728012", "1728013"};
    static const QStringList baseAsps
        = {"1113031", "1113034", "1118011", "1118014", "1118023", "1118024", "1119011", "1718012",
           "1718015", "1718061", "1718991", "1728011", "1728012", "1728013", "7630011"};
    const QString fonte = texto(colunas.fonte, QStringLiteral("DRESP_CODIGO"));
    const int linha = m.Geral().RecNo();
    if (fonte == QLatin1String("01") && !baseMde.contains(especie.left(7)) && especie.left(12) != QLatin1String("132100110109"))
        RegistrarAchadoDeTitulo(m, achados(par), ArquivoDiario + QStringLiteral(".0001"), TituloRec1703,
                                QStringLiteral("Validação REC17-03 – A fonte de recurso 01 deve ser registrada somente "
                                               "nas naturezas de receita base de aplicação em MDE"),
                                linha, ficha);
    if (fonte == QLatin1String("02") && !baseAsps.contains(especie.left(7))
        && especie.left(12) != QLatin1String("132100110110"))
        RegistrarAchadoDeTitulo(m, achados(par), ArquivoDiario + QStringLiteral(".0001"), TituloRec1701,
                                QStringLiteral("Validação REC17-01 – A fonte de recurso 02 deve registrar somente com "
                                               "as receitas base de aplicação em ASPS"),
                                linha, ficha);
}

} // namespace

namespace {

// The main query's columns (from the first, without SELECT, to the line's key). `doMes`: as
// the month's read before the repairs gives them for every line of the month (the journal's
// lines kept for the file, TDiarioTce::GuardarLinhasDoArquivo): the values of the line's
// chart row (TAG, ESPECIFIC) and entity row (COD_TCE) left for the read to find in memory,
// the category after the project as the line has it, with the category cut as the tags that
// carry the element cut it in a column of its own after the key (`comCategoria`), and the
// movement type asked of the entity's lines alone (another entity's class is never cast).
TComandoSql colunasDoDiario(TDiarioTce& d, const TValoresDiario& v, bool doMes, bool* comCategoria = nullptr,
                            QStringList* vazias = nullptr)
{
    TServicosEscrita& m = d.Servicos();
    // The expense category: tags that carry the element only cut it after it.
    QString corte;
    if (v.nivelDetalha == QLatin1String("M"))
        corte = QStringLiteral("SUBSTRING(A.CDCATEC FROM 1 FOR 7) || '00.00'");
    else if (v.nivelDetalha == QLatin1String("E"))
        corte = QStringLiteral("SUBSTRING(A.CDCATEC FROM 1 FOR 10) || '00'");
    QString categoria = QStringLiteral("A.CDCATEC");
    if (!corte.isEmpty() && !doMes)
        categoria = QStringLiteral("CASE WHEN B.TAG IN ('10','11','40','70','71','83') THEN ") + corte
                    + QStringLiteral(" ELSE A.CDCATEC END");
    if (comCategoria)
        *comCategoria = doMes && !corte.isEmpty();
    // The court's project/activity number as the accounting product keeps it, or by the run's option.
    // Without the option the project's own number (TABPROJATIV, looked up in memory)
    // comes first: the query gives the text before and after it and the number made
    // from the line's code, and the row is completed as the outer join gave it.
    const bool pelaOpcao = m.Politica().projetoAtividadePelaOpcao;
    const QString projeto
        = pelaOpcao
              ? SqlProjetoAtividadePelaOpcao(QStringLiteral("A.CDPROJATIV"), SimNao(m.Rodada().zeroADireitaNoProjetoAtividade))
              : QStringLiteral("SUBSTRING(A.CDPROJATIV FROM 1 FOR 1) || '0' || SUBSTRING(A.CDPROJATIV FROM 2 FOR 3)");
    const QString contaVazia = QStringLiteral("(A.CONTA_XML IS NULL OR A.CONTA_XML = '') AND CHAR_LENGTH(D.CONTAC) > 1");

    // The columns of the line's joined rows and the line's own columns the month's read already
    // brings, as the journal's read declares them: asked empty for the month's read, which
    // fills them in (TLinhasGuardadas::Guardar).
    const contabil::TLeituraDiario& leitura = contabil::LeituraDiario();
    const auto daJuncao = [&](const char* nome) { return leitura.ColunaDaJuncao(QString::fromLatin1(nome), doMes); };
    const auto daLinha = [&](const char* nome) {
        if (doMes && vazias)
            *vazias << QString::fromLatin1(nome);
        return leitura.ColunaDaLinha(QString::fromLatin1(nome), doMes);
    };
    TComandoSql c;
    // A column the program can make from another (a copy, a cut or a join of the line's
    // own columns) is made in memory (comContasEProjetos), not by the engine on every line.
    c << QStringLiteral("A.SEQUENCIA, ") + daLinha("IE") + QStringLiteral(", ") + daLinha("EMPRESA")
             + QStringLiteral(", COALESCE(A.SEQ_SAGRES, '0') AS SEQ_SAGRES, ");
    // The date of the line itself where the load sends it.
    if (d.ColunaData().sql
        == QLatin1Char(' ') + leitura.ColunaDaLinha(QStringLiteral("MCC_DATA"), false) + QStringLiteral(", "))
        c << QLatin1Char(' ') + daLinha("MCC_DATA") + QStringLiteral(", ");
    else
        c << d.ColunaData();
    if (doMes) {
        QString tipo = d.ColunaTipoMovimento();
        const QString nome = QStringLiteral(" AS TMC_CODIGO, ");
        if (!tipo.endsWith(nome))
            throw ErroGeracao(QStringLiteral("A coluna do tipo de movimento do diário não tem o nome esperado."));
        tipo.chop(nome.size());
        c << QStringLiteral("CASE WHEN A.UG = ") << ValorSql{d.Entidade()}
          << QStringLiteral(" THEN ") + tipo + QStringLiteral(" END") + nome;
    } else {
        c << d.ColunaTipoMovimento();
    }
    const QString fonte = SqlFonteDotacao(m.Politica().fonteRecurso, QStringLiteral("A"));
    c << QStringLiteral("COALESCE(CAST(A.DEBIT AS NUMERIC(18,2)), 0) AS MCC_VALORDEBITO, "
                        "COALESCE(CAST(A.CREDI AS NUMERIC(18,2)), 0) AS MCC_VALORCREDITO, "
                        "SUBSTRING(A.DISCRI FROM 1 FOR 255) AS LCDTCE_HISTORICO, ")
             + daLinha("ECTCE_CODIGO") + QStringLiteral(", ") + daJuncao("TAG") + QStringLiteral(", ")
             + daJuncao("ESPECIFIC") + QStringLiteral(", ") + QStringLiteral("A.CODLO AS CODLO_LINHA, '.' || ") + categoria
             + QStringLiteral(" || '.' || ") + fonte
             + QStringLiteral(" AS DOT_DEPOIS_PROJETO, ")
             // The use indicator only where the year has it: the newer ledgers need not keep the column.
             + (m.Politica().fonteRecurso.indicadorUso ? SqlIndicadorUsoLinha(QStringLiteral("A"))
                                                       : QStringLiteral("CAST('' AS VARCHAR(2))"))
             + QStringLiteral(" AS DRIDS_CODIGO, "
                              "COALESCE(A.FONRO, '0') AS DESTREC_CODIGO, A.GRUPO_DES AS NDESP_CODIGO, "
                              "A.CDCATEC AS CDCATEC_LINHA, "
                              "A.CODRE AS ESPRC_CODIGO, A.FICHA_REC, A.CDFUNCAO AS FN_CODIGO, A.CDSUBFUNCAO AS SFN_CODIGO, "
                              "A.CDPROGRAMA AS PRG_CODIGO, ")
             + projeto + QStringLiteral(" AS PRAT_SEM_TABELA, ")
      << QStringLiteral("A.EXERC_COMPET, A.FONGRUPO AS DRGRP_CODIGO, A.FONCODIGO AS DRESP_CODIGO, "
                        "A.FORN_TIPO, A.FORN_IDENT AS CG_IDENTIFICACAO, A.BANCO AS BANCO_LINHA, A.AGENCIA AS AGENCIA_LINHA, "
                        "A.CONTA AS CONTA_LINHA, ")
             + daLinha("DB_LINHA")
             + QStringLiteral(
                 ", A.CDPROJATIV AS PROJATIV_LINHA, "
                 "A.CONTA_XML AS CONTA_XML_LINHA, A.DVCONTA_XML AS DVCONTA_XML_LINHA, A.CONTA_TIPO AS CONTA_TIPO_LINHA, "
                 "COALESCE(A.NDOC, '0') AS NDOC, A.ANO_DOC, "
                 "A.GRUPO_PAT, A.CHAPA_PAT, COALESCE(A.ANO_CONTRATO, '0000') AS ANO_CONTRATO, "
                 "SUBSTRING(A.CONTRATO FROM 1 FOR 4) AS CONT_NUMERO, A.CONTRATO_XML, "
                 "A.CONTRATO_ADIT || '/' || A.CONTRATO_ADIT_ANO AS CONT_NUMADITIVO, "
                 "COALESCE(A.CONTRATO_ADIT_ANO, '0000') AS ANO_CONTRATO_ADIT, A.CONTRATO_TIPO AS CONT_TIPO, "
                 "A.NUMCONV AS CONV_NUMERO, A.ANO_CONV, A.CONVENIO_ADIT AS CONV_NUMADITIVO, A.CONVENIO_ADIT_ANO, "
                 "A.DOC_FIN AS PGTODOC_NUMDOCUMENTO, A.DOC_FIN_TIPO AS PGTODOC_TIPODOCUMENTO, "
                 "A.ORDPGSEQ AS PGTO_NUMERO, A.OBRA_NUMERO AS EMPOP_CODIGO, A.OBRA_ANO AS EMPOP_ANO, "
                 // The entity's court code (COD_TCE) is worked out in memory from these
                 // (comContasEProjetos).
                 "")
             + daJuncao("COD_TCE_ENTIDADE") + QStringLiteral(", ")
             + QStringLiteral("A.CODIF AS CODIF_LINHA, "
                              "A.CODIGO_PAT, A.ORGAORECEBEDOR, A.ORGAOCONCESSOR, A.DESALD, A.CODDIVIDA_FUNDADA, "
                              "A.PKEMP, A.MES, A.NDOC_TIPO, A.TIPO_MOV, A.NUMLIQ, ")
             + daLinha("EVENTO")
             + QStringLiteral(", A.NUMEROATO, A.DECRETO, "
                              "A.DECRETO_DATA, A.TIPO_ALTERACAO_LOA, A.TIPO_RECURSO, A.DECRETO_TIPOALT, "
                              "")
             + SqlDespesaMdeAsps(d.Parametros().contaCorrente, QStringLiteral("A"), m.Rodada().Ano())
             + QStringLiteral(" AS DESPESA_MDE_ASPS, "
                              "A.DIVIDACONSOLIDADA, A.MODALIDADE_BAIXA_DIVIDA_ATIVA, "
                              // The line's key: the movements of the run count each line once.
                              "")
             + daLinha("PK_LINHA");
    if (doMes && !corte.isEmpty())
        c << QStringLiteral(", '.' || ") + corte + QStringLiteral(" || '.' || ") + fonte
                 + QStringLiteral(" AS DOT_DEPOIS_PROJETO_CORTADO");
    return c;
}

} // namespace

TComandoSql ConsultaPrincipalDiario(TDiarioTce& d, const TValoresDiario& v)
{
    TComandoSql c;
    c << QStringLiteral("SELECT ") << colunasDoDiario(d, v, false)
      << QStringLiteral(" FROM CONDIA_TCE A") + JuncaoPlanoDaLinha + d.JuncaoEntidade() + QStringLiteral("WHERE ") << d.W()
      << d.Particao(QStringLiteral("A")) << QStringLiteral(" ORDER BY ") + contabil::LeituraDiario().Ordem();
    return c;
}

namespace {

QVariant primeiroNaoNulo(const QVariant& a, const QVariant& b)
{
    return a.isNull() ? b : a;
}

// The journal's rows with the columns of the bank account (DESCON), its branch
// (AGENCIA), the exercise's client row (CADCLI) and the project (TABPROJATIV), those
// four tables read once for the file: as outer joins Firebird read each of them whole
// for every line. Every row the joins gave is kept (CursorDasBuscas). And the line's
// entity court code (COD_TCE), from the entities (TABEMPRESA) read once and the assets
// (PT_CADPAT) read once when a line first needs them: as sub-queries of the main query
// they were looked up, with the accounts they go with, on every line.
std::unique_ptr<ICursorConsulta> comContasEProjetos(TServicosEscrita& m, bool projetoPelaOpcao,
                                                    std::unique_ptr<ICursorConsulta> cursor)
{
    IBaseGeracao& base = m.Base();
    const auto& rodada = m.Rodada();
    const auto contas = LerLinhasPorChave(
        base, QStringLiteral("SELECT D.CONTA, D.DB, D.BANCO, D.AGENCIA, D.CONTAC, D.CLASSPI FROM DESCON D")
                  + rodada.FiltraDB(QStringLiteral("D"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY D.PK_DESCON"));
    const auto agencias = LerLinhasPorChave(base, QStringLiteral("SELECT G.AGENCIA, G.DB, G.AGENCIA_XML FROM AGENCIA G")
                                                      + rodada.FiltraDB(QStringLiteral("G"), QStringLiteral("WHERE"))
                                                      + QStringLiteral(" ORDER BY G.PK_AGENCIA"));
    // The client row of the run's exercise; its key is the partition alone.
    const auto clientes
        = LerLinhasPorChave(base,
                            QStringLiteral("SELECT 'C', CLI.DB, CLI.ZOVEV_NIVELDETALHA FROM CADCLI CLI WHERE CLI.MEXER = ?")
                                + rodada.FiltraDB(QStringLiteral("CLI")) + QStringLiteral(" ORDER BY CLI.PK_CADCLI"),
                            {rodada.anoTexto.trimmed()});
    const auto projetos
        = LerLinhasPorChave(base, QStringLiteral("SELECT PRJ.PROJATIV, PRJ.DB, PRJ.PROJATIV_TCE FROM TABPROJATIV PRJ")
                                      + rodada.FiltraDB(QStringLiteral("PRJ"), QStringLiteral("WHERE"))
                                      + QStringLiteral(" ORDER BY PRJ.PK_TABPROJATIV"));
    // The court code of each partition's first type-8 entity, and of the entities by their
    // financial code (CODIF), in register order: a key's first row is the one the line takes.
    const auto entidadesTipo8
        = LerLinhasPorChave(base,
                            QStringLiteral("SELECT E8.DB, E8.COD_TCE FROM TABEMPRESA E8 WHERE E8.TIPO = 8")
                                + rodada.FiltraDB(QStringLiteral("E8")) + QStringLiteral(" ORDER BY E8.PK_TABEMPRESA"),
                            {}, [](const QList<QVariant>& l) { return ChaveDeJuncao(QStringLiteral("8"), ColunaDe(l, 0)); });
    const auto entidadesPorCodif
        = LerLinhasPorChave(base, QStringLiteral("SELECT EF.CODIF, EF.DB, EF.COD_TCE FROM TABEMPRESA EF")
                                      + rodada.FiltraDB(QStringLiteral("EF"), QStringLiteral("WHERE"))
                                      + QStringLiteral(" ORDER BY EF.PK_TABEMPRESA"));
    // The assets' donor codes, read when a line of the donation accounts first asks.
    const QString sqlBens = QStringLiteral("SELECT P.CODIGO_PAT, P.DB, P.CODIGOUG_DOACAO_PAT FROM PT_CADPAT P")
                            + rodada.FiltraDB(QStringLiteral("P"), QStringLiteral("WHERE"))
                            + QStringLiteral(" ORDER BY P.PK_PT_CADPAT");
    const auto bens = std::make_shared<std::shared_ptr<const TLinhasPorChave>>();

    // A query without rows may come without columns (a stand-in of the database): every
    // value is then null.
    struct
    {
        int banco, agencia, conta, db, projativ, contaXml, dvContaXml, contaTipo, depois, semTabela;
        int lotacao, funcao, subfuncao, programa, exercicio;
        int balco, tag, ug, codTceEntidade, codif, codigoPat, categoria, grupoPat, chapaPat;
    } c;
    const QStringList& da = cursor->Colunas();
    auto indiceDe = [&da](const char* nome) { return IndiceDaColuna(da, QLatin1String(nome)); };
    c.banco = indiceDe("BANCO_LINHA");
    c.agencia = indiceDe("AGENCIA_LINHA");
    c.conta = indiceDe("CONTA_LINHA");
    c.db = indiceDe("DB_LINHA");
    c.projativ = indiceDe("PROJATIV_LINHA");
    c.contaXml = indiceDe("CONTA_XML_LINHA");
    c.dvContaXml = indiceDe("DVCONTA_XML_LINHA");
    c.contaTipo = indiceDe("CONTA_TIPO_LINHA");
    c.lotacao = indiceDe("CODLO_LINHA");
    c.funcao = indiceDe("FN_CODIGO");
    c.subfuncao = indiceDe("SFN_CODIGO");
    c.programa = indiceDe("PRG_CODIGO");
    c.exercicio = indiceDe("EXERC_COMPET");
    c.depois = indiceDe("DOT_DEPOIS_PROJETO");
    c.semTabela = indiceDe("PRAT_SEM_TABELA");
    c.balco = indiceDe("ECTCE_CODIGO"); // A.BALCO
    c.categoria = indiceDe("CDCATEC_LINHA");
    c.grupoPat = indiceDe("GRUPO_PAT");
    c.chapaPat = indiceDe("CHAPA_PAT");
    c.tag = indiceDe("TAG");
    c.ug = indiceDe("EMPRESA");
    c.codTceEntidade = indiceDe("COD_TCE_ENTIDADE");
    c.codif = indiceDe("CODIF_LINHA");
    c.codigoPat = indiceDe("CODIGO_PAT");

    using TLinha = QList<QVariant>;
    using TAchadas = QList<TLinha>;
    const QList<TBuscaEmMemoria> buscas = {
        {contas, [c](const TLinha& l, const TAchadas&) { return ChaveDeJuncao(ColunaDe(l, c.conta), ColunaDe(l, c.db)); }},
        // The branch of the account's own partition (no account: no branch).
        {agencias, [](const TLinha&, const TAchadas& a) { return ChaveDeJuncao(ColunaDe(a.at(0), 3), ColunaDe(a.at(0), 1)); }},
        {clientes, [c](const TLinha& l, const TAchadas&) { return ChaveDeJuncao(QStringLiteral("C"), ColunaDe(l, c.db)); }},
        {projetos, [c](const TLinha& l, const TAchadas&) { return ChaveDeJuncao(ColunaDe(l, c.projativ), ColunaDe(l, c.db)); }},
    };
    const QStringList novas = {QStringLiteral("BCO_CODIGO"),
                               QStringLiteral("AGN_CODIGO"),
                               QStringLiteral("AGENCIA_XML"),
                               QStringLiteral("CCBCO_NUMERO"),
                               QStringLiteral("CCBCO_DIG"),
                               QStringLiteral("CCBCO_TIPO"),
                               QStringLiteral("ZOVEV_NIVELDETALHA"),
                               QStringLiteral("DOT_CODIGORESUMIDO"),
                               QStringLiteral("PRAT_NUMERO"),
                               QStringLiteral("COD_TCE"),
                               QStringLiteral("BALCO"),
                               QStringLiteral("ENT_CODIGO"),
                               QStringLiteral("IMOV_MATRICULA"),
                               QStringLiteral("MOV_NUMRP"),
                               QStringLiteral("CTEC_CODIGO"),
                               QStringLiteral("NDESP_CODIGO2"),
                               QStringLiteral("MDAP_CODIGO"),
                               QStringLiteral("ELDE_CODIGO"),
                               QStringLiteral("ORG_CODIGO"),
                               QStringLiteral("UNOR_CODIGO"),
                               QStringLiteral("PPA_EXERCICIO")};
    const bool zeroADireitaNaUnidade = rodada.zeroADireitaNaUnidade;
    const QVariant exercicioDaRodada = QVariant(rodada.anoTexto.trimmed());
    // The first row of a key's rows, its column `coluna`; found: whether there was one.
    const auto primeiro = [](const TLinhasPorChave& linhas, const QString& chave, int coluna, bool* achou = nullptr) {
        const auto it = chave.isEmpty() ? linhas.constEnd() : linhas.constFind(chave);
        const bool tem = it != linhas.constEnd() && !it->isEmpty();
        if (achou)
            *achou = tem;
        return tem ? it->first().value(coluna) : QVariant();
    };
    // The entity's court code, as the main query's CASE gave it: the type-8 entity's for
    // the consortium accounts, the donor's for the donated assets, the financial code's
    // entity for the transfer tags (the line's own entity's without one), else the line's
    // own entity's; an entity without a code stands for itself by its number.
    const auto codigoTce = [=, &base](const TLinha& r) -> QVariant {
        const QString balco = TextoDaColuna(ColunaDe(r, c.balco));
        const bool temConta = !ColunaDe(r, c.balco).isNull();
        const auto comeca = [&](std::initializer_list<const char*> prefixos) {
            if (!temConta)
                return false;
            for (const char* p : prefixos)
                if (balco.startsWith(QLatin1String(p)))
                    return true;
            return false;
        };
        const QVariant ug = ColunaDe(r, c.ug).isNull() ? QVariant() : QVariant(TextoDaColuna(ColunaDe(r, c.ug)));
        if (comeca({"211420", "221420", "31212", "1138217"})) {
            bool achou = false;
            const QVariant v = primeiro(*entidadesTipo8, ChaveDeJuncao(QStringLiteral("8"), ColunaDe(r, c.db)), 1, &achou);
            return achou ? primeiroNaoNulo(v, ug) : QVariant();
        }
        if (comeca({"451220202", "451220204"})) {
            if (!*bens)
                *bens = LerLinhasPorChave(base, sqlBens);
            return primeiro(**bens, ChaveDeJuncao(ColunaDe(r, c.codigoPat), ColunaDe(r, c.db)), 2);
        }
        QString tag = TextoDaColuna(ColunaDe(r, c.tag));
        while (tag.endsWith(QLatin1Char(' ')))
            tag.chop(1);
        if (!ColunaDe(r, c.tag).isNull()
            && (tag == QLatin1String("6") || tag == QLatin1String("37") || tag == QLatin1String("44")
                || tag == QLatin1String("69"))) {
            bool achou = false;
            const QVariant v = primeiro(*entidadesPorCodif, ChaveDeJuncao(ColunaDe(r, c.codif), ColunaDe(r, c.db)), 2, &achou);
            return achou ? primeiroNaoNulo(v, ug) : ColunaDe(r, c.codTceEntidade);
        }
        return primeiroNaoNulo(ColunaDe(r, c.codTceEntidade), ug);
    };
    return CursorDasBuscas(
        std::move(cursor), novas, buscas,
        [c, projetoPelaOpcao, codigoTce, zeroADireitaNaUnidade, exercicioDaRodada,
         n = int(novas.size())](const QStringList&, TLinha& r, const TAchadas& achadas) {
            const TLinha &d = achadas.at(0), &g = achadas.at(1), &cli = achadas.at(2), &prj = achadas.at(3);
            qsizetype i = r.size() - n;
            const QVariant contac = ColunaDe(d, 4);
            const QString textoContac = TextoDaColuna(contac);
            // The line's account number is empty when null or blank (the engine compares
            // texts padded with blanks: '  ' = '').
            const QVariant contaXml = ColunaDe(r, c.contaXml);
            const QString textoContaXml = TextoDaColuna(contaXml);
            const bool contaXmlVazia = contaXml.isNull()
                                       || std::all_of(textoContaXml.cbegin(), textoContaXml.cend(),
                                                      [](QChar ch) { return ch == QLatin1Char(' '); });
            const bool contaVazia = contaXmlVazia && !contac.isNull() && textoContac.size() > 1;
            r[i++] = primeiroNaoNulo(ColunaDe(r, c.banco), ColunaDe(d, 2));
            r[i++] = primeiroNaoNulo(ColunaDe(r, c.agencia), ColunaDe(d, 3));
            r[i++] = ColunaDe(g, 2);
            r[i++] = contaVazia ? QVariant(textoContac.left(textoContac.size() - 1).remove(QLatin1Char('-')))
                                : ColunaDe(r, c.contaXml);
            r[i++] = contaVazia ? QVariant(textoContac.right(1)) : ColunaDe(r, c.dvContaXml);
            r[i++] = primeiroNaoNulo(ColunaDe(r, c.contaTipo), ColunaDe(d, 5));
            r[i++] = ColunaDe(cli, 2);
            // Concatenating a null gives null, as the query's || did.
            const QVariant projeto
                = projetoPelaOpcao ? ColunaDe(r, c.semTabela) : primeiroNaoNulo(ColunaDe(prj, 2), ColunaDe(r, c.semTabela));
            // The allocation's code before the project: organ, unit (its two digits and a
            // zero, on the side the run's option says), function, sub-function, programme
            // (and the project by the option), each followed by a point.
            const QVariant lotacao = ColunaDe(r, c.lotacao);
            const QString textoLotacao = TextoDaColuna(lotacao);
            const auto corteLotacao = [&textoLotacao](qsizetype inicio) { return QString(textoLotacao.mid(inicio, 2)); };
            const QString digitosUnidade = corteLotacao(4);
            const QVariant funcao = ColunaDe(r, c.funcao), subfuncao = ColunaDe(r, c.subfuncao),
                           programa = ColunaDe(r, c.programa);
            QVariant antes;
            if (!(lotacao.isNull() || funcao.isNull() || subfuncao.isNull() || programa.isNull()
                  || (projetoPelaOpcao && ColunaDe(r, c.semTabela).isNull())))
                antes = QVariant(corteLotacao(2) + QLatin1Char('.')
                                 + (zeroADireitaNaUnidade ? QString(digitosUnidade + QLatin1Char('0'))
                                                          : QString(QLatin1Char('0') + digitosUnidade))
                                 + QLatin1Char('.') + TextoDaColuna(funcao) + QLatin1Char('.') + TextoDaColuna(subfuncao)
                                 + QLatin1Char('.') + TextoDaColuna(programa) + QLatin1Char('.')
                                 + (projetoPelaOpcao ? TextoDaColuna(ColunaDe(r, c.semTabela)) : QString()));
            const QVariant depois = ColunaDe(r, c.depois);
            if (!(antes.isNull() || depois.isNull() || (!projetoPelaOpcao && projeto.isNull())))
                r[i] = QVariant(TextoDaColuna(antes) + (projetoPelaOpcao ? QString() : TextoDaColuna(projeto))
                                + TextoDaColuna(depois));
            r[++i] = projeto;
            r[++i] = codigoTce(r);
            // The copies and cuts of the line's own columns, as the engine gave them:
            // null from a null, a cut past the end empty.
            r[++i] = ColunaDe(r, c.balco);
            r[++i] = ColunaDe(r, c.ug);
            const QVariant grupo = ColunaDe(r, c.grupoPat), chapa = ColunaDe(r, c.chapaPat);
            const QVariant bem
                = grupo.isNull() || chapa.isNull() ? QVariant() : QVariant(TextoDaColuna(grupo) + TextoDaColuna(chapa));
            r[++i] = bem;
            r[++i] = bem;
            const QVariant categoria = ColunaDe(r, c.categoria);
            const auto corte = [&categoria](qsizetype inicio, qsizetype tamanho) {
                return categoria.isNull() ? QVariant() : QVariant(QString(TextoDaColuna(categoria).mid(inicio, tamanho)));
            };
            r[++i] = corte(0, 1);
            r[++i] = corte(2, 1);
            r[++i] = corte(4, 2);
            r[++i] = corte(7, 2);
            r[++i] = lotacao.isNull() ? QVariant() : QVariant(corteLotacao(2));
            r[++i] = lotacao.isNull() ? QVariant() : QVariant(digitosUnidade);
            const QVariant exercicio = ColunaDe(r, c.exercicio);
            r[++i] = exercicio.isNull() ? exercicioDaRodada : exercicio;
            return true;
        });
}

} // namespace

std::unique_ptr<ICursorConsulta> LinhasDoDiario(TDiarioTce& d, const TValoresDiario& v)
{
    TServicosEscrita& m = d.Servicos();
    const TComandoSql consulta = ConsultaPrincipalDiario(d, v);
    return comContasEProjetos(m, m.Politica().projetoAtividadePelaOpcao,
                              m.Base().Percorrer(consulta.sql, consulta.parametros));
}

namespace {

// What the journal's steps share while one file is written: the ledger of the run (made
// once the file is selected), the values read once, the current account's builder and
// the columns each line reads, and the entry in hand.
struct TPassosDiario
{
    // The columns each line reads, found by name once for the query (a missing one raises
    // on the first line, as a look-up by name does).
    struct TColunaDiario
    {
        QString nome;
        int coluna = -1;
    };

    std::optional<TDiarioTce> diario;
    // The kept rows of the file being written (made before the repairs, handed to the file's
    // lines by the main query's step, and gone with the last of them).
    std::shared_ptr<TLinhasGuardadas> guardadas;
    TValoresDiario valores;
    bool encerramento = false;
    TMontadorContaCorrente montadorContaCorrente;
    TColunaDiario cSeq, cHistorico, cConta, cData, cTipo, cCredito, cDebito;
    TColunasFonteReceita cFonteReceita;
    // The fields each line sets, found by name once for the file's packet.
    const DataPacket* saida = nullptr;
    int fConta = -1, fLancamento = -1, fSequencial = -1, fData = -1, fTipo = -1, fContaCorrente = -1, fHistorico = -1,
        fCredito = -1, fDebito = -1;
    QString lancamento;
    int sequencial = 0;
    bool dasGuardadas = false; // the file's rows come from the month's read, kept
};

// The ledger repairs, in their order, and what the main query reads once, before it is
// built.
TSeguimentoArquivo repararLivro(TPassosDiario& e, TServicosEscrita& m, const TParametrosContabil& par)
{
    e.diario.emplace(m, par.diario);
    e.saida = nullptr;
    TDiarioTce& diario = *e.diario;
    e.valores = lerValoresDiario(m);
    TValoresDiario& valores = e.valores;

    const bool encerramento = mesDeEncerramento(m.Rodada());
    e.encerramento = encerramento;
    if (encerramento)
        diario.ClasseEventosEncerramento(QStringLiteral("4"));
    diario.DefinirCondicoes();
    // Without the run's shortcuts every line that asks for it is looked up.
    if (par.diario.contaCorrente.atalhosDaCarga)
        lerSinaisDiario(diario, valores);
    // The repairs run anew on every run, whatever the year's numbering: the five passes
    // split and join the month's entries again, and the 5.R.006 step draws a new number
    // for an entry it joined that still does not balance. An entry a file already sent
    // that they leave with the lines it had keeps its number
    // (DevolverNumerosDasEntradasInalteradas, after the repairs, and
    // MarcarNumerosEnviados, with the file): numbers sent to the court do not move on a
    // rerun, and a first run numbers as the repairs do.
    const bool mensal = m.Rodada().tipoCarga == TiposCarga::CargaMensal;
    // The columns the repairs never write, filled before them (they read no number, and the
    // repairs none of these): the month's read before the repairs then also gives the file's
    // lines as the main query would read them after the repairs, with their new numbers, so
    // that the month is read once.
    if (mensal) {
        if (par.diario.anoDocDividaAtiva)
            diario.PreencherAnoDocDividaAtiva();
        if (par.diario.tipoContratoDoCadastro)
            diario.PreencherTipoContrato();
    }
    {
        TDiarioTce::TColunasDoArquivo colunas;
        colunas.colunas = colunasDoDiario(diario, valores, true, &colunas.comCategoria, &colunas.daLinha);
        colunas.nivelDetalha = valores.nivelDetalha;
        e.guardadas = std::make_shared<TLinhasGuardadas>(std::move(colunas));
        diario.GuardarLinhasDoArquivo(e.guardadas);
    }
    const TNumerosDasLinhas numerosAntes = diario.NumerosAntesDosReparos();
    // Whether a revenue code of the file's lines is translated: from the codes the month's read
    // gave, else asked of the ledger (W as it stands before EstenderCondicao).
    if (par.diario.contaCorrente.atalhosDaCarga)
        valores.receitasATraduzir = tabelaTraduzReceitas(diario)
                                    && (e.guardadas->Receitas() ? receitasATraduzirDasLinhas(diario, *e.guardadas->Receitas())
                                                                : receitasATraduzirDoLivro(diario));
    if (par.diario.numeracaoLancamentos == TNumeracaoLancamentos::CincoPassagens)
        diario.NumerarPassagens();
    diario.AgruparDesequilibrados5R006();
    if (mensal && par.diario.eventosEncerramentoEmLancamentoProprio && m.Rodada().mesTexto == QLatin1String("12"))
        diario.AgruparEventosEncerramento();
    if (mensal && par.diario.numeracaoLancamentos == TNumeracaoLancamentos::PorAutoma)
        diario.NumerarGruposClasse10();
    if (m.Rodada().tipoCarga == TiposCarga::CargaInicial && par.diario.unirSaldosControleInicial)
        diario.UnirSaldosControle();
    if (m.Rodada().tipoCarga == TiposCarga::CargaInicial && !m.Rodada().entidadeTexto.trimmed().isEmpty()
        && par.diario.verificaSaldoProgramas511e611)
        verificarOrc6710(diario, par);
    if (mensal)
        diario.AgruparDesequilibradosMes();
    diario.DevolverNumerosDasEntradasInalteradas(numerosAntes);

    carregarOuAvisar(m, par, par.tabelaEspecificacaoReceita, ArquivoDiario + QStringLiteral(".0000"),
                     par.tituloEspecificacaoReceita);

    diario.EstenderCondicao(valores.nivelDetalha);
    if (par.diario.cargasRenumeradas.contains(m.Rodada().tipoCarga))
        diario.RenumerarSequencial();
    return TSeguimentoArquivo::Seguir;
}

// The query open: the current account's builder and the columns the lines read.
TSeguimentoArquivo abrirLinhas(TPassosDiario& e, TServicosEscrita& m, const TParametrosContabil& par)
{
    const TValoresDiario& valores = e.valores;
    // The current account reads each key once a run and answers for the line's
    // own entity and the partition; the revenue table is already loaded.
    e.montadorContaCorrente
        = MontadorContaCorrenteDoDiario(m, valores.lei, valores.dtLei, valores.cnpjEntidade, valores.categoriasAnteriores,
                                        valores.receitasATraduzir, par.diario.contaCorrente);
    const auto coluna = [&m](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return TPassosDiario::TColunaDiario{n, m.Geral().Coluna(n)};
    };
    e.cSeq = coluna("SEQ_SAGRES");
    e.cHistorico = coluna("LCDTCE_HISTORICO");
    e.cConta = coluna("ECTCE_CODIGO");
    e.cData = coluna("MCC_DATA");
    e.cTipo = coluna("TMC_CODIGO");
    e.cCredito = coluna("MCC_VALORCREDITO");
    e.cDebito = coluna("MCC_VALORDEBITO");
    e.cFonteReceita = {coluna("ESPRC_CODIGO").coluna, coluna("FICHA_REC").coluna, coluna("DRESP_CODIGO").coluna};
    // Rows kept in memory ask nothing more of the ledger: its sent marks are written while the
    // file is (a query's rows are read from the ledger, so they wait for the file's end).
    if (e.dasGuardadas)
        e.diario->MarcarNumerosEnviadosAoLado();
    return TSeguimentoArquivo::Seguir;
}

// One line of the journal: its entry's number and its sequence in the entry.
void mapearLinha(TPassosDiario& e, TServicosEscrita& m, const TParametrosContabil& par, DataPacket& saida)
{
    const auto textoDe = [&m](const TPassosDiario::TColunaDiario& c) {
        return c.coluna < 0 ? m.Geral().Texto(c.nome) : m.Geral().TextoNaColuna(c.coluna);
    };
    QString& lancamento = e.lancamento;
    int& sequencial = e.sequencial;
    const auto &cSeq = e.cSeq, &cHistorico = e.cHistorico, &cConta = e.cConta, &cData = e.cData, &cTipo = e.cTipo,
               &cCredito = e.cCredito, &cDebito = e.cDebito;
    const QString seq = textoDe(cSeq);
    // Lines of entry "0" are counted on into the entry that follows them,
    // unless the year's journal starts every entry at 1.
    if (lancamento == QLatin1String("0") && !par.diario.sequencialReiniciaAposLancamentoZero)
        lancamento = seq;
    if (lancamento != seq) {
        lancamento = seq;
        sequencial = 0;
    }
    ++sequencial;
    if (par.diario.verificaFonteReceitaMdeAsps)
        verificarFonteReceita(m, par, e.cFonteReceita);
    const QString contaCorrente = e.montadorContaCorrente(m.Geral());
    const QString historico = textoDe(cHistorico);
    if (EmBranco(historico))
        RegistrarAchado(m, achados(par), ArquivoDiario + QStringLiteral(".0008"),
                        QStringLiteral("Descrição do Lançamento \"%1\" não pode ser vazio")
                            .arg(m.Geral().Texto(QStringLiteral("SEQUENCIA"))),
                        m.Geral().RecNo());
    const int r = saida.appendRow();
    if (e.saida != &saida) {
        const auto campo = [&saida](const char* nome) {
            const int i = saida.fieldIndex(QString::fromLatin1(nome));
            if (i < 0)
                throw ErroGeracao(QStringLiteral("O campo %1 não faz parte do leiaute do arquivo.").arg(QLatin1String(nome)));
            return i;
        };
        e.fConta = campo("ECTCE_Codigo");
        e.fLancamento = campo("LCDTCE_NUMLANCAMENTO");
        e.fSequencial = campo("LCDTCE_NumSequencial");
        e.fData = campo("MCC_Data");
        e.fTipo = campo("TMC_Codigo");
        e.fContaCorrente = campo("LCDTCE_ContaCorrente");
        e.fHistorico = campo("LCDTCE_Historico");
        e.fCredito = campo("LCDTCE_ValorCredito");
        e.fDebito = campo("LCDTCE_ValorDebito");
        e.saida = &saida;
    }
    DefinirNoCampo(saida, r, e.fConta, textoDe(cConta));
    DefinirNoCampo(saida, r, e.fLancamento, formatado(QStringLiteral("I"), seq, 0).toLongLong());
    DefinirNoCampo(saida, r, e.fSequencial, sequencial);
    DefinirNoCampo(saida, r, e.fData, textoDe(cData).replace(QLatin1Char('.'), QLatin1Char('/')));
    DefinirNoCampo(saida, r, e.fTipo, textoDe(cTipo));
    DefinirNoCampo(saida, r, e.fContaCorrente, contaCorrente);
    DefinirNoCampo(saida, r, e.fHistorico, historico);
    DefinirNoCampo(saida, r, e.fCredito, V(textoDe(cCredito)));
    DefinirNoCampo(saida, r, e.fDebito, V(textoDe(cDebito)));
}

// After the last line, before the file is saved.
TSeguimentoArquivo marcarEnviados(TPassosDiario& e)
{
    // The numbers this file sends are the ones a rerun keeps (marked while the closing
    // events are still in the selection).
    e.diario->MarcarNumerosEnviados();
    if (e.encerramento)
        e.diario->ClasseEventosEncerramento(QStringLiteral("33"));
    return TSeguimentoArquivo::Seguir;
}

} // namespace

TDescricaoArquivo DescricaoDiario(const TParametrosContabil& par)
{
    const auto e = std::make_shared<TPassosDiario>();
    TDescricaoArquivo d;
    d.tag = ArquivoDiario;
    d.campos = LayoutLancamentoContabilDiario();
    // The ledger's changes are committed with the file, or not at all; the file's kept rows go
    // with it, whether or not it was written.
    d.envoltorio = [e, naTransacao = naTransacaoDoArquivo()](TServicosEscrita& m, const std::function<void()>& arquivo) {
        const auto soltar = qScopeGuard([&e] { e->guardadas.reset(); });
        naTransacao(m, arquivo);
    };
    d.antes = [e, par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        return repararLivro(*e, m, par);
    };
    // The lines with the columns found in memory (comContasEProjetos), in the ledger order.
    TConsultaArquivo linhas = ConsultaMontada(
        [e](const TContextoRodada&, const TContextoArquivo&, TServicosEscrita& m, QVariantList& p) -> QString {
            const TComandoSql consulta = ConsultaPrincipalDiario(*e->diario, e->valores);
            // The rows read with the month before the repairs, where the ledger's read kept them:
            // the file's kept rows go to its lines (or, where the query must read them, now).
            e->dasGuardadas = false;
            if (std::unique_ptr<ICursorConsulta> guardadas = TLinhasGuardadas::Cursor(std::move(e->guardadas))) {
                e->dasGuardadas = true;
                const auto lidas = std::make_shared<std::unique_ptr<ICursorConsulta>>(std::move(guardadas));
                m.LinhasDaConsultaGeral([lidas] { return std::move(*lidas); });
            }
            const bool pelaOpcao = m.Politica().projetoAtividadePelaOpcao;
            m.CompletarConsultaGeral([&m, pelaOpcao](std::unique_ptr<ICursorConsulta> cursor) {
                return comContasEProjetos(m, pelaOpcao, std::move(cursor));
            });
            p = consulta.parametros;
            return consulta.sql;
        },
        false);
    linhas.aoAbrir = [e, par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        return abrirLinhas(*e, m, par);
    };
    linhas.mapear = [e, par](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        mapearLinha(*e, m, par, saida);
    };
    // The journal is the largest file of a run: its lines go to the file as they are made
    // (revisaLinhasGravadas stays off).
    d.consultas = {linhas};
    d.depois = [e](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) { return marcarEnviados(*e); };
    return d;
}
