#include "generation/escritores/dividas.h"

#include "generation/escritores/cadastrolido.h"
#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/achados.h"
#include "generation/framework/consultaunica.h"
#include "generation/framework/contratos.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/juncoes.h"
#include "generation/framework/tipocarga.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <memory>

namespace {

// ---- Active debt ------------------------------------------------------------

// Where the revenue of a debt is indicated, by kind of debt.
const QString DicaNaoTributaria
    = QStringLiteral("Indicar categoria de receita válida em: Quelmar > Configurações > Lancto Manual > 09.00-Dívida Ativa > "
                     "09.02-Não Tributária.");
const QString DicaTributaria
    = QStringLiteral("Indicar categoria de receita válida em: Quelmar > Configurações > Lancto Manual > 09.00-Dívida Ativa > "
                     "09.01-Tributária.");

const TTabelaAchados& AchadosDividas();

// The revenues whose inscriptions carry the court process number, in the short
// notation of the court (their digits begin the resolved code's).
const QStringList ReceitasComProcesso = {QStringLiteral("1921.06.51.00"), QStringLiteral("1932.99.51.01")};

// One active-debt file: its kind and the pieces of its query.
struct TArquivoDividaAtiva
{
    QString tag;
    bool tributaria = false;
    bool execucao = false;
    // The title of the ".0000" warning names the catalogue's year; the layout
    // may name it one character short (TParametrosDividas).
    bool tituloTabelaCortado = false;
};

// What every row resolves: the accounting revenue's court code by its origin
// (RECTAB.CODRE_ORIGEM), else its own code in the court's form.
struct TResolucaoReceita
{
    QHash<QString, QString> origens; // CODRE -> CODRE_ORIGEM (first row of the partition)
};

QHash<QString, QString> lerOrigensReceita(TServicosEscrita& m)
{
    const TResultadoConsulta r = m.Base().Consultar(QStringLiteral("SELECT R.CODRE, R.CODRE_ORIGEM FROM RECTAB R")
                                                    + m.Rodada().FiltraDB(QStringLiteral("R"), QStringLiteral("WHERE"))
                                                    + QStringLiteral(" ORDER BY R.PK_RECTAB"));
    QHash<QString, QString> origens;
    for (const QVariantList& l : r.linhas) {
        const QString codre = TextoDoValor(l.value(0));
        if (!origens.contains(codre))
            origens.insert(codre, TextoDoValor(l.value(1)));
    }
    return origens;
}

void avisar(TServicosEscrita& m, const TArquivoDividaAtiva& a, const QString& titulo, const QString& problema)
{
    RegistrarAchadoDeTitulo(m, AchadosDividas(), a.tag, titulo, problema, 0);
}

// The court code of the row's revenue c; the warning when the revenue catalogue
// does not hold it.
QString resolverReceita(TServicosEscrita& m, const TArquivoDividaAtiva& a, const QHash<QString, QString>& origens,
                        const QString& c)
{
    QString r;
    const auto it = origens.constFind(c);
    if (it != origens.constEnd())
        r = m.LocalizarReceita(*it);
    if (r.isEmpty()) {
        r = FormatarCodigoReceita(c);
        const TTabelaReferencia& receitas = m.Referencia(m.TabelaEspecificacaoReceita());
        if (receitas.Aberta() && receitas.Localizar({QStringLiteral("ESPRC_CODIGO")}, {r}) < 0)
            avisar(m, a, QStringLiteral("Localizar Receita"),
                   QStringLiteral("Cód. Receita \"") + r
                       + QStringLiteral("\"  não é valido de acordo com tabela interna do APLIC: ESPECIFICAO_RECEITA."));
    }
    return r;
}

// Is r an analytic code of the revenue catalogue? Decided by r's own row: a code the
// revenue catalogue does not hold is not analytic. Without the revenue catalogue every
// code passes.
bool analitica(const TServicosEscrita& m, const QString& r)
{
    const TTabelaReferencia& receitas = m.Referencia(m.TabelaEspecificacaoReceita());
    if (!receitas.Aberta())
        return true;
    const int linha = receitas.Localizar({QStringLiteral("ESPRC_CODIGO")}, {r});
    return linha >= 0 && receitas.Texto(linha, QStringLiteral("ESPRC_TIPO_CONTA")) == QLatin1String("A");
}

void carregarEspecificacao(TServicosEscrita& m, const TArquivoDividaAtiva& a)
{
    if (const auto erro = CarregarTabelaOuMotivo(m, m.TabelaEspecificacaoReceita()))
        RegistrarAchadoDeTitulo(m, AchadosDividas(), a.tag + QStringLiteral(".0000"),
                                a.tituloTabelaCortado ? TituloTabelaReceitaDaRodadaCortado() : TituloTabelaReceitaDaRodada(),
                                QStringLiteral("Falha ao carregar/arquivo não encontrado: \"") + m.TabelaEspecificacaoReceita()
                                    + QStringLiteral(".XML\", erro: \"") + *erro + QStringLiteral("\""),
                                0);
}

// " INNER JOIN ... D": the tax number (D.INSMF) of the supplier of code `expressao`, as
// "LEFT JOIN DESFOR D ON D.CODIF = <expressao>" with the run's partition filter on D gave
// it (the filter only, no equality on DB), every supplier of the code its own row, one
// of nulls for a code without one. DESFOR keeps no index on the code, so the outer join
// read it whole for every row; here it is read once. The codes the rows can present are
// the CODIF of `tabelaCodigos` in the run's partition, and the null code.
QString juncaoFornecedor(const TContextoRodada& rod, const QString& expressao, const QString& tabelaCodigos, QVariantList& p)
{
    const QStringList chaves = {QStringLiteral("CH_CODIGO")};
    // A supplier registered twice under one code with one tax number is one debtor: its
    // rows would otherwise add the debt's amount twice into the group.
    const QString linhas
        = QStringLiteral("SELECT DISTINCT R0.CODIF AS CH_CODIGO, R0.INSMF FROM DESFOR R0 WHERE R0.CODIF IS NOT NULL")
          + rod.FiltraDB(QStringLiteral("R0"));
    const QString codigos = QStringLiteral("SELECT T0.CODIF AS CH_CODIGO FROM ") + tabelaCodigos + QStringLiteral(" T0")
                            + rod.FiltraDB(QStringLiteral("T0"), QStringLiteral("WHERE"))
                            + QStringLiteral(" UNION ALL SELECT CAST(NULL AS INTEGER) FROM RDB$DATABASE");
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, {QStringLiteral("INSMF")}, linhas, {}, codigos, {}, p)
           + QStringLiteral(" D ON ") + JuncaoLinhasOuNulas(QStringLiteral("D"), chaves, {expressao});
}

// The query of an active-debt file: the inscriptions registered in the window
// (the month, or the years before the exercise in the loads without a month) or
// the collections of the month, grouped by all but the amount.
QString consultaDividaAtiva(const TContextoRodada& rod, QVariantList& p, const TArquivoDividaAtiva& a)
{
    const bool mensal = rod.tipoCarga == TiposCarga::CargaMensal;
    const QString inscricao = a.execucao ? QStringLiteral("B") : QStringLiteral("A");
    const QString tabelaInscricao = a.tributaria ? QStringLiteral("ZOVEV_INSCDIVTRIB") : QStringLiteral("ZOVEV_INSCDIVNTRIB");
    auto col = [&inscricao](const char* c) -> QString { return inscricao + QLatin1Char('.') + QLatin1String(c); };
    QStringList colunas
        = {col("EMPRESA"), QStringLiteral("EXTRACT(YEAR FROM %1) AS ANO_INSCRICAO").arg(col("DATAINSCRICAO")),
           QStringLiteral("EXTRACT(MONTH FROM %1) AS MES_INSCRICAO").arg(col("DATAINSCRICAO")), col("ANOREF")};
    if (a.tributaria)
        colunas << col("TIPO");
    colunas << col("CODRE") << QStringLiteral("COALESCE(%1, '00') AS TOPR_CODIGO").arg(col("TIPO_OPERACAO"));
    QString de;
    QString janela;
    QString soma;
    if (!a.execucao) {
        de = QStringLiteral(" FROM ") + tabelaInscricao + QStringLiteral(" A");
        if (!a.tributaria) {
            de += juncaoFornecedor(rod, QStringLiteral("A.CODIF"), tabelaInscricao, p);
            colunas << QStringLiteral("D.INSMF") << QStringLiteral("A.PROCESSOTCE") << QStringLiteral("A.DESCRICAO")
                    << QStringLiteral("A.CODIGO");
        }
        if (mensal)
            janela = condicaoMes(rod, QStringLiteral("A.DATACADASTRO"), p);
        else
            janela = QStringLiteral("EXTRACT(YEAR FROM A.DATACADASTRO) < ") + exercicio(rod);
        soma = QStringLiteral("SUM(A.VALOR) AS VALOR");
    } else {
        de = QStringLiteral(" FROM ")
             + (a.tributaria ? QStringLiteral("ZOVEV_EXECDIVTRIB") : QStringLiteral("ZOVEV_EXECDIVNTRIB"))
             + QStringLiteral(" A LEFT JOIN ") + tabelaInscricao + QStringLiteral(" B ON B.CODIGO = A.CODINSC")
             + rod.FiltraDB(QStringLiteral("B"))
             + (a.tributaria ? juncaoFornecedor(rod, QStringLiteral("A.CODIF"), QStringLiteral("ZOVEV_EXECDIVTRIB"), p)
                             : juncaoFornecedor(rod, QStringLiteral("B.CODIF"), tabelaInscricao, p));
        if (a.tributaria)
            colunas << QStringLiteral("D.INSMF") << QStringLiteral("A.DATAEXEC") << QStringLiteral("A.NUMPROTOC")
                    << QStringLiteral("A.SITUACAO");
        else
            colunas << QStringLiteral("D.INSMF") << QStringLiteral("A.NUMPROTOC") << QStringLiteral("B.CODIGO")
                    << QStringLiteral("A.DATAEXEC") << QStringLiteral("A.SITUACAO");
        janela = condicaoMes(rod, QStringLiteral("A.DATAEXEC"), p);
        soma = QStringLiteral("SUM(A.VALOREXEC) AS VALOR");
    }
    QStringList grupo;
    for (int i = 1; i <= colunas.size(); ++i)
        grupo << QString::number(i);
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(", ") + soma + de
           + QStringLiteral(" WHERE ") + janela + rod.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY ")
           + grupo.join(QStringLiteral(", ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
}

// The court process number of a non-tax inscription: only for the revenues that carry it.
QString processoTce(const QString& receita, const QString& processo)
{
    if (EmBranco(processo))
        return QString();
    const QString digitos = SomenteNumeros(receita);
    for (const QString& r : ReceitasComProcesso)
        if (digitos.startsWith(SomenteNumeros(r)))
            return processo.left(14);
    return QString();
}

TEscritorTabela EscritorDividaAtiva(const TArquivoDividaAtiva& a, const QList<PacketField>& campos)
{
    TEscritorTabela e;
    e.tag = a.tag;
    e.campos = campos;
    definirConsulta(e, [a](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
        return consultaDividaAtiva(rod, p, a);
    });
    auto origens = std::make_shared<QHash<QString, QString>>();
    e.aoAbrir = [a, origens](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m) {
        carregarEspecificacao(m, a);
        *origens = lerOrigensReceita(m);
    };
    e.mapear = [a, origens](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString r = resolverReceita(m, a, *origens, texto(m, "CODRE"));
        if (!analitica(m, r)) {
            // An inscription of a revenue that is not analytic is left out silently;
            // a collection of one is reported.
            if (a.execucao)
                avisar(m, a, a.tributaria ? QStringLiteral("Tipo da Receita") : QStringLiteral("Receita Inválida"),
                       QStringLiteral("Cód. Receita \"") + r
                           + (a.tributaria ? QStringLiteral("\"  deve ser analítica") : QStringLiteral("\" deve ser Analítica"))
                           + QStringLiteral(" de acordo com tabela interna do APLIC: ESPECIFICAO_RECEITA."));
            return;
        }
        const QString mes = a.tributaria && !a.execucao ? FormataNumeroZeros(texto(m, "MES_INSCRICAO"), 2)
                                                        : ZerosAEsquerda(texto(m, "MES_INSCRICAO"), 2);
        // The inscription's number, in the non-tax files.
        const QVariant codigo = a.tributaria
                                    ? QVariant()
                                    : QVariant(formatado(QStringLiteral("I"), texto(m, "CODIGO").trimmed(), 0).toLongLong());
        if (!a.tributaria && !a.execucao) {
            arq.cpfCnpj = FormatarCnpjCpf(texto(m, "INSMF"));
            if (EmBranco(arq.cpfCnpj))
                RegistrarAchado(m, AchadosDividas(), a.tag + QStringLiteral(".0001"),
                                QStringLiteral("Código do Devedor não pode ser vazio (Código Cadastro:") + texto(m, "CODIGO")
                                    + QStringLiteral(")"),
                                m.Geral().RecNo());
        }
        // The inscription's key, in every file; the tax files' fields are IDVAT_, the others' IDVATN_.
        const QString inscricao = a.tributaria ? QStringLiteral("IDVAT_") : QStringLiteral("IDVATN_");
        const int linha = saida.appendRow();
        Definir(saida, linha, "ESPRC_Codigo", r);
        Definir(saida, linha, "TOPR_Codigo", texto(m, "TOPR_CODIGO"));
        Definir(saida, linha, inscricao + QStringLiteral("AnoInscricao"), texto(m, "ANO_INSCRICAO"));
        Definir(saida, linha, inscricao + QStringLiteral("AnoReferencia"), texto(m, "ANOREF"));
        Definir(saida, linha, inscricao + QStringLiteral("MesInscricao"), mes);
        if (a.tributaria)
            Definir(saida, linha, "IDVAT_TipoInscricao", texto(m, "TIPO"));
        else
            Definir(saida, linha, "IDVATN_NumSequencial", codigo);
        const QString valor = V(texto(m, "VALOR"));
        if (!a.execucao) {
            if (!a.tributaria) {
                const QString descricao = texto(m, "DESCRICAO");
                Definir(saida, linha, "CG_Identificacao", arq.cpfCnpj);
                Definir(saida, linha, "IDVATN_Descricao", EmBranco(descricao) ? QString() : descricao);
                Definir(saida, linha, "IDVATN_NumProcessoTCE", processoTce(r, texto(m, "PROCESSOTCE")));
            }
            Definir(saida, linha, inscricao + QStringLiteral("Valor"), valor);
            return;
        }
        const QString execucao = a.tributaria ? QStringLiteral("EDAT_") : QStringLiteral("EDANT_");
        Definir(saida, linha, "CG_Identificacao", texto(m, "INSMF"));
        Definir(saida, linha, execucao + QStringLiteral("NumProtocolo"), texto(m, "NUMPROTOC"));
        Definir(saida, linha, execucao + QStringLiteral("Data"), D(texto(m, "DATAEXEC")));
        Definir(saida, linha, execucao + QStringLiteral("Situacao"), texto(m, "SITUACAO"));
        Definir(saida, linha, execucao + QStringLiteral("Valor"), valor);
    };
    return e;
}

const TArquivoDividaAtiva InscricaoNaoTribut{QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), false, false};
const TArquivoDividaAtiva InscricaoTribut{QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"), true, false};
const TArquivoDividaAtiva ExecucaoNaoTribut{QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"), false, true};
const TArquivoDividaAtiva ExecucaoTributaria{QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"), true, true};

// ---- Public debt ------------------------------------------------------------

const QString DicaDividaPublica = QStringLiteral("Menu Aplic > Lançamento Manual > 12-Divida Pública > Inscrição");

// The findings of the debt files. An active-debt file warns under its own tag,
// titled by what failed, with the hint of its kind of debt; an unreadable
// revenue catalogue is titled by the run's catalogue (TituloTabelaReceitaDaRodada).
const TTabelaAchados& AchadosDividas()
{
    static const QString dicaCatalogo = QStringLiteral("Verificar se respectivo arquivo está na pasta de geração");
    static const TTabelaAchados tabela = {
        {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT", "Localizar Receita", "A", DicaNaoTributaria},
        {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0000", TituloTabelaReceitaDaRodada(), "A", dicaCatalogo},
        {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0000", TituloTabelaReceitaDaRodadaCortado(), "A", dicaCatalogo},
        {"INSCRICAO_DIV_ATIVA_NAO_TRIBUT.0001", "Código do Devedor", "E",
         QStringLiteral("Módulo ZOV - EV > Lançamento Manual > Dívida Ativa > NÃO Tributária")},
        {"INSCRICAO_DIV_ATIVA_TRIBUT", "Localizar Receita", "A", DicaTributaria},
        {"INSCRICAO_DIV_ATIVA_TRIBUT.0000", TituloTabelaReceitaDaRodada(), "A", dicaCatalogo},
        {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT", "Localizar Receita", "A", DicaNaoTributaria},
        {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT", "Receita Inválida", "A", DicaNaoTributaria},
        {"EXECUCAO_DIV_ATIVA_NAO_TRIBUT.0000", TituloTabelaReceitaDaRodada(), "A", dicaCatalogo},
        {"EXECUCAO_DIV_ATIVA_TRIBUTARIA", "Localizar Receita", "A", DicaTributaria},
        {"EXECUCAO_DIV_ATIVA_TRIBUTARIA", "Tipo da Receita", "A", DicaTributaria},
        {"EXECUCAO_DIV_ATIVA_TRIBUTARIA.0000", TituloTabelaReceitaDaRodada(), "A", dicaCatalogo},
        {"DIVIDA_PUBLICA.0001", "Número do Contrato", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0002", "Lei da Dívida Pública", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0003", "Tipo de Dívida Pública", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0004", "Termo de Confissão", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0005", "Valor Autorizado", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0006", "Código do Banco", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0007", "Identificação da Empresa", "E", DicaDividaPublica},
        {"DIVIDA_PUBLICA.0008", "Conteúdo do campo", "E", DicaDividaPublica},
        // The hint names the row's commitment.
        {"MOVIMENTO_DIVIDA_PUBLICA.00001", "Número da Parcela", "E",
         QStringLiteral("Entre no Módulo Dadire > Parcela > e altere a Parcela do Empenho: %1")},
        {"MOVIMENTO_DIVIDA_PUBLICA.00002", "Número da Dívida", "E",
         QStringLiteral("Entre no Módulo Dadire > Empenho > e altere o Empenho: %1")},
    };
    return tabela;
}

// Where the debts live: the accounting product's integrated tables (parameter
// DIVIDA_INTEG of DADIRE "S", the run partition's own) or the court-module tables. Read when the file runs,
// unless the layout year knows the court-module tables alone.
bool dividaIntegrada(TServicosEscrita& m, const TParametrosDividas& par)
{
    if (par.somenteTabelasModulo)
        return false;
    const TResultadoConsulta r = m.Base().Consultar(
        QStringLiteral("SELECT FIRST 1 VALOR FROM CONFIG_ZEVA WHERE MODULO = ? AND PARAMETRO = ?")
            + m.Rodada().FiltraDB(QStringLiteral("CONFIG_ZEVA")) + QStringLiteral(" ORDER BY PK_CONFIG_ZEVA"),
        {QStringLiteral("DADIRE"), QStringLiteral("DIVIDA_INTEG")});
    return !r.linhas.isEmpty() && TextoDoValor(r.linhas.first().value(0)).trimmed() == QLatin1String("S");
}

// The inscription-date window: on or before 1 January (strictly before for the
// balances) in the loads without a month, else the run's month.
QString janelaDivida(const TContextoRodada& rod, QVariantList& p, const QString& coluna, bool estritamente)
{
    if (rod.tipoCarga == TiposCarga::CargaMensal)
        return condicaoMes(rod, coluna, p);
    bool ok = false;
    const int ano = rod.anoTexto.trimmed().toInt(&ok);
    if (!ok)
        throw ErroGeracao(QStringLiteral("Ano de referência inválido para a carga: %1.").arg(rod.anoTexto));
    p << QDate(ano, 1, 1);
    return QStringLiteral("CAST(%1 AS DATE) %2 ?").arg(coluna, estritamente ? QStringLiteral("<") : QStringLiteral("<="));
}

// The suppliers' tax numbers by code, read once for a file: DESFOR keeps no index on
// the code, so an outer join to it reads it whole for every debt. Each supplier of a
// code in key order; the partition's only when the run keeps to one (as the join did):
// the join compares the code alone, so the key holds no partition of its own.
QString chaveDoCredor(const QVariant& codigo)
{
    return ChaveDeJuncao(codigo, QStringLiteral("*"));
}

std::shared_ptr<const TLinhasPorChave> lerDocumentosFornecedores(TServicosEscrita& m)
{
    // One row per code and tax number: a supplier registered twice with one tax number
    // is one creditor, and its debt is sent once.
    return LerLinhasPorChave(m.Base(),
                             QStringLiteral("SELECT F.CODIF, F.INSMF FROM DESFOR F WHERE F.CODIF IS NOT NULL")
                                 + m.Rodada().FiltraDB(QStringLiteral("F"))
                                 + QStringLiteral(" GROUP BY F.CODIF, F.INSMF ORDER BY MIN(F.PK_DESFOR)"),
                             {}, [](const QList<QVariant>& f) { return chaveDoCredor(f.value(0)); });
}

// The contract of each debt of the window, read once and joined to the file's rows in
// memory: CONTRATOS has no index on its code that every database keeps, and an outer
// join on it reads the contracts whole once per debt. The contracts read are those the
// window's debts name (CONTRATO_DIVIDA), the first by its key of a code; the columns
// come after the query's own, as the join gave them (NULL without a contract): the
// keys of the contract's amendment in force, as every contract number of the run, and
// the contract's own.
// The creditor's tax number (CG_IDENTIFICACAO) comes from the suppliers read once, by
// the debt's creditor code (CODIF_CREDOR).
void completarContratoDivida(TServicosEscrita& m, const QString& tabela, const QString& janela, const QVariantList& parametros)
{
    std::shared_ptr<const TLinhasPorChave> fornecedores = lerDocumentosFornecedores(m);
    auto contratos = std::make_shared<TConsultaUnica>();
    contratos->Carregar(m.Base(),
                        QStringLiteral("SELECT CT.CODIGO, CT.CONTRATONUM, CT.ANO, CAST(CT.TIPOCO AS INTEGER) FROM CONTRATOS CT "
                                       "INNER JOIN (SELECT DISTINCT A.CONTRATO FROM ")
                            + tabela + QStringLiteral(" A WHERE ") + janela + m.Rodada().FiltraDB(QStringLiteral("A"))
                            + QStringLiteral(") K ON K.CONTRATO = CT.CODIGO")
                            + m.Rodada().FiltraDB(QStringLiteral("CT"), QStringLiteral("WHERE"))
                            + QStringLiteral(" ORDER BY CT.PK_CONTRATOS"),
                        parametros, 1);
    m.CompletarConsultaGeral(
        [contratos, fornecedores](std::unique_ptr<ICursorConsulta> cursor) -> std::unique_ptr<ICursorConsulta> {
            // Each debt once for every supplier of its code, with that supplier's tax number, or
            // once with none when no supplier has the code or the debt has none: the rows an
            // outer join to DESFOR gives. Rows without the creditor's columns (a stand-in's)
            // are the query's own.
            const int codigo = IndiceDaColuna(cursor->Colunas(), QStringLiteral("CODIF_CREDOR"));
            const int documento = IndiceDaColuna(cursor->Colunas(), QStringLiteral("CG_IDENTIFICACAO"));
            QList<TBuscaEmMemoria> credores;
            if (codigo >= 0 && documento >= 0)
                credores.append({fornecedores, [codigo](const QList<QVariant>& linha, const QList<QList<QVariant>>&) {
                                     return chaveDoCredor(linha.value(codigo));
                                 }});
            return CursorDasBuscas(
                std::move(cursor),
                {QStringLiteral("ADITIVO_CT_CODIGO"), QStringLiteral("ADITIVO_CT_ANO"), QStringLiteral("CONTRATO_XML"),
                 QStringLiteral("CONT_NUMERO"), QStringLiteral("CONT_ANO"), QStringLiteral("CONT_TIPO")},
                credores,
                [contratos, documento](const QStringList&, QList<QVariant>& linha, const QList<QList<QVariant>>& achadas) {
                    const qsizetype novas = linha.size() - 6;
                    // the debt's contract code is the query's last column
                    if (const QList<QVariant>* ct = contratos->Linha({linha.at(novas - 1)})) {
                        linha[novas] = ct->value(0);
                        linha[novas + 1] = ct->value(2);
                        linha[novas + 2] = ct->value(1);
                        linha[novas + 3] = ct->value(0);
                        linha[novas + 4] = ct->value(2);
                        linha[novas + 5] = ct->value(3);
                    }
                    if (!achadas.isEmpty())
                        linha[documento] = achadas.first().value(1);
                    return true;
                });
        });
}

QString consultaDividaPublica(TServicosEscrita& m, QVariantList& p, const TParametrosDividas& par)
{
    const bool integrada = dividaIntegrada(m, par);
    // The debt's contract code last: completarContratoDivida takes it from there.
    const QString contrato = QStringLiteral("CAST(NULL AS VARCHAR(20)) AS CG_IDENTIFICACAO, A.CODIF AS CODIF_CREDOR, "
                                            "A.CONTRATO AS CONTRATO_DIVIDA");
    QString sql;
    if (integrada) {
        sql = QStringLiteral("SELECT A.EMPRESA, COALESCE(A.MT_SEQUENCIAL, A.NDIV) AS DVPB_NUMSEQUENCIAL, A.LEI AS LEI_NUMERO, "
                             "EXTRACT(YEAR FROM A.LEI_DATA) AS ANOLEI, A.DATA_INSCR AS DVPB_DATA, A.MT_TIPO AS TDVPB_CODIGO, "
                             "A.MT_OUTRO_TIPO AS TDVPB_OUTRO, A.MT_NUM_TERMO_CONFISSAO AS DVPB_NUMDOCUMENTO, "
                             "A.MT_TIPO_MOEDA AS TMO_CODIGO, A.MT_VALOR_AUTORIZADO AS DVPB_VALORAUTORIZADOLEI, "
                             "A.MT_VALOR_CONTRATADO AS DVPB_VALORCONTRATADO, A.QTD_PARC AS DVPB_QTDEPARCELA, "
                             "(SELECT FIRST 1 P.SALDO_INICIAL FROM DIVIDA_PARCELA P WHERE P.FK_DIVIDA = A.PK_DIVIDA")
              + m.Rodada().FiltraDB(QStringLiteral("P"))
              + QStringLiteral(" ORDER BY P.PARCELA) AS DVPB_VALORPARCELA, A.VENC_INI AS DVPB_DATAPRIMEIRAPARCELA, "
                               "A.MT_BANCO AS BCO_CODIGO, CASE WHEN COALESCE(A.CONTRATO, '') = '' THEN '2' ELSE '1' END "
                               "AS DVPB_CONTRATOTITULO, A.MT_SEQ_PRECATORIO AS DVPB_SEQINSCRICAO, ")
              + contrato + QStringLiteral(" FROM DIVIDA A");
    } else {
        sql = QStringLiteral("SELECT A.EMPRESA, A.CODIGO AS DVPB_NUMSEQUENCIAL, A.LEI AS LEI_NUMERO, "
                             "EXTRACT(YEAR FROM A.DTLEI) AS ANOLEI, A.DATAINSC AS DVPB_DATA, A.TIPO AS TDVPB_CODIGO, "
                             "A.OUTRO_TIPO AS TDVPB_OUTRO, A.NUMDOCUMENTO AS DVPB_NUMDOCUMENTO, A.TIPOMOEDA AS TMO_CODIGO, "
                             "A.VALORAUTORIZADO AS DVPB_VALORAUTORIZADOLEI, A.VALORCONTRATADO AS DVPB_VALORCONTRATADO, "
                             "A.QTDPARCELA AS DVPB_QTDEPARCELA, A.VALORPARCELA AS DVPB_VALORPARCELA, "
                             "A.DTPRIMEIRAPARCELA AS DVPB_DATAPRIMEIRAPARCELA, A.BANCO AS BCO_CODIGO, "
                             "A.CONTRATOTITULO AS DVPB_CONTRATOTITULO, A.SEQPRECATORIO AS DVPB_SEQINSCRICAO, ")
              + contrato + QStringLiteral(" FROM ZOVEV_DIVIDAPUBLICA A");
    }
    const qsizetype antes = p.size();
    const QString janela
        = janelaDivida(m.Rodada(), p, integrada ? QStringLiteral("A.DATA_INSCR") : QStringLiteral("A.DATAINSC"), false);
    completarContratoDivida(m, integrada ? QStringLiteral("DIVIDA") : QStringLiteral("ZOVEV_DIVIDAPUBLICA"), janela,
                            p.mid(antes));
    sql += QStringLiteral(" WHERE ") + janela + m.Rodada().FiltraDB(QStringLiteral("A")) + QStringLiteral(" ORDER BY 2");
    return sql;
}

void registrarDivida(TServicosEscrita& m, const char* numero, const QString& problema)
{
    RegistrarAchado(m, AchadosDividas(), QStringLiteral("DIVIDA_PUBLICA.") + QLatin1String(numero),
                    problema + QStringLiteral(" Código: \"") + texto(m, "DVPB_NUMSEQUENCIAL") + QStringLiteral("\""),
                    m.Geral().RecNo());
}

QVariant inteiroOuVazio(const QString& valor)
{
    if (valor.trimmed().isEmpty())
        return QVariant();
    return formatado(QStringLiteral("I"), valor.trimmed(), 0).toLongLong();
}

TEscritorTabela EscritorDividaPublica(const TParametrosDividas& par)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("DIVIDA_PUBLICA");
    e.campos = LayoutDividaPublica();
    auto aditivos = std::make_shared<TAditivosVigentes>();
    definirConsulta(e,
                    [par, aditivos](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                                    QVariantList& p) -> QString {
                        aditivos->CarregarContratos(m);
                        return consultaDividaPublica(m, p, par);
                    });
    e.mapear = [aditivos](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString tipo = ZerosAEsquerda(texto(m, "TDVPB_CODIGO").trimmed(), 2);
        const bool tipo11 = tipo == QLatin1String("11");
        static const QStringList comDocumento = {"01", "06", "07", "08", "09", "10", "11", "12"};
        static const QStringList comBanco = {"01", "08", "09"};
        static const QStringList comCredor = {"02", "11", "16", "17"};
        // a. Contract title, "0" or blank sent empty.
        QString titulo = texto(m, "DVPB_CONTRATOTITULO").trimmed();
        if (titulo == QLatin1String("0"))
            titulo.clear();
        const bool comContrato = titulo == QLatin1String("1");
        // b.
        if (comContrato) {
            FormatarNumeroContrato(m, aditivos->Contrato(m), true);
            if (EmBranco(arq.contNumero))
                registrarDivida(m, "0001",
                                QStringLiteral("O Número do Contrato da Divida Pública não pode ser vazio quando "
                                               "DVPB_ContratoTitulo for igual a 1."));
        } else {
            arq.contNumero.clear();
            arq.contNumAdit.clear();
        }
        // c.
        arq.leiNumero.clear();
        if (!tipo11) {
            arq.leiNumero = m.VerificarLei(QStringLiteral("DIVIDAPUBLICA"), SomenteNumeros(texto(m, "LEI_NUMERO")),
                                           texto(m, "ANOLEI"), texto(m, "EMPRESA"), QString(), true);
            if (EmBranco(arq.leiNumero))
                registrarDivida(m, "0002", QStringLiteral("A Lei da Dívida Pública não pode ser vazio."));
        }
        // d.
        QString outro;
        if (tipo == QLatin1String("99")) {
            outro = texto(m, "TDVPB_OUTRO");
            if (EmBranco(outro))
                registrarDivida(m, "0003", QStringLiteral("A Identificação do Tipo de Dívida Pública não pode ser vazio."));
        }
        // e.
        QString documento;
        if (comDocumento.contains(tipo)) {
            documento = texto(m, "DVPB_NUMDOCUMENTO");
            if (EmBranco(documento))
                registrarDivida(m, "0004",
                                QStringLiteral("O Número do Termo de Confissão da Divida Fiscal ou Documento do "
                                               "Precatório/ARO/Oper. Credito da Divida Pública não pode ser vazio."));
        }
        // f.
        QString autorizado;
        if (!tipo11) {
            autorizado = formatado(QStringLiteral("V"), texto(m, "DVPB_VALORAUTORIZADOLEI"), 2);
            if (autorizado == QLatin1String("0.00"))
                registrarDivida(m, "0005", QStringLiteral("O Valor Autorizado por Lei não foi Informado."));
        }
        // g.
        QString banco;
        if (comBanco.contains(tipo)) {
            banco = texto(m, "BCO_CODIGO");
            if (EmBranco(banco) || banco.trimmed() == QLatin1String("0"))
                registrarDivida(m, "0006", QStringLiteral("O Código do Banco não foi Informado."));
        }
        // h.
        arq.cpfCnpj.clear();
        if (comCredor.contains(tipo)) {
            arq.cpfCnpj = FormatarCnpjCpf(texto(m, "CG_IDENTIFICACAO"));
            if (SomenteNumeros(arq.cpfCnpj).isEmpty())
                registrarDivida(m, "0007", QStringLiteral("A Identificação da Empresa (CNPJ/CPF) não foi Informado."));
        }
        // i.
        QString tipoContrato;
        if (comContrato) {
            tipoContrato = formatado(QStringLiteral("I"), texto(m, "CONT_TIPO").trimmed(), 0);
            if (tipoContrato == QLatin1String("0"))
                tipoContrato.clear();
            if (tipoContrato.isEmpty())
                registrarDivida(m, "0008",
                                QStringLiteral("O conteúdo do campo \"CONT_Tipo\" (\"") + tipoContrato
                                    + QStringLiteral("\") não pertence ao intervalo de valores válidos (\"1...21\")."));
        }
        // j.
        const int r = saida.appendRow();
        Definir(saida, r, "DVPB_NumSequencial", inteiroOuVazio(texto(m, "DVPB_NUMSEQUENCIAL")));
        Definir(saida, r, "TDVPB_Codigo", inteiroOuVazio(texto(m, "TDVPB_CODIGO")));
        Definir(saida, r, "DVPB_Data", D(texto(m, "DVPB_DATA")));
        Definir(saida, r, "DVPB_DataPrimeiraParcela", D(texto(m, "DVPB_DATAPRIMEIRAPARCELA")));
        Definir(saida, r, "DVPB_QtdeParcela",
                formatado(QStringLiteral("I"), texto(m, "DVPB_QTDEPARCELA").trimmed(), 0).toLongLong());
        Definir(saida, r, "TMO_Codigo", texto(m, "TMO_CODIGO"));
        Definir(saida, r, "DVPB_ValorContratado", V(texto(m, "DVPB_VALORCONTRATADO")));
        Definir(saida, r, "DVPB_ValorParcela", V(texto(m, "DVPB_VALORPARCELA")));
        Definir(saida, r, "DVPB_ValorAutorizadoLei", autorizado);
        Definir(saida, r, "DVPB_NumDocumento", documento);
        Definir(saida, r, "DVPB_SeqInscricao", tipo11 ? inteiroOuVazio(texto(m, "DVPB_SEQINSCRICAO")) : QVariant());
        Definir(saida, r, "DVPB_ContratoTitulo", titulo);
        Definir(saida, r, "CONT_Tipo", tipoContrato.isEmpty() ? QVariant() : QVariant(tipoContrato.toLongLong()));
        Definir(saida, r, "CONT_Numero", arq.contNumero);
        Definir(saida, r, "CONT_NumAditivo", arq.contNumAdit);
        Definir(saida, r, "BCO_Codigo", banco);
        Definir(saida, r, "CG_Identificacao", arq.cpfCnpj);
        Definir(saida, r, "LEI_Numero", arq.leiNumero);
        Definir(saida, r, "TDVPB_Outro", outro);
    };
    return e;
}

TEscritorTabela EscritorDividaPublicaSaldo(const TParametrosDividas& par)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("DIVIDA_PUBLICA_SALDO");
    e.campos = LayoutDividaPublicaSaldo();
    definirConsulta(
        e, [par](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m, QVariantList& p) -> QString {
            if (dividaIntegrada(m, par))
                return QStringLiteral("SELECT A.EMPRESA, ")
                       + (par.saldoNumeradoPorNdiv ? QStringLiteral("A.NDIV")
                                                   : QStringLiteral("COALESCE(A.MT_SEQUENCIAL, A.NDIV)"))
                       + QStringLiteral(" AS DVPB_NUMSEQUENCIAL, "
                                        "SUM(P.SALDO_ATUAL) AS SALDO, COUNT(P.PK_DIVIDA_PARCELA) AS PARCELAS "
                                        "FROM DIVIDA A LEFT JOIN DIVIDA_PARCELA P ON P.FK_DIVIDA = A.PK_DIVIDA")
                       + rod.FiltraDB(QStringLiteral("P")) + QStringLiteral(" WHERE ")
                       + janelaDivida(rod, p, QStringLiteral("A.DATA_INSCR"), true) + rod.FiltraDB(QStringLiteral("A"))
                       + QStringLiteral(" GROUP BY A.EMPRESA, A.PK_DIVIDA, 2 ORDER BY 2, A.PK_DIVIDA");
            return QStringLiteral("SELECT B.EMPRESA, B.CODIGO AS DVPB_NUMSEQUENCIAL, A.VALOR AS SALDO, A.QTDPARCELA AS PARCELAS "
                                  "FROM ZOVEV_DIVIDASALDO A INNER JOIN ZOVEV_DIVIDAPUBLICA B ON B.CODIGO = A.CODDIVIDA")
                   + rod.FiltraDB(QStringLiteral("B")) + QStringLiteral(" WHERE ")
                   + janelaDivida(rod, p, QStringLiteral("A.DATAREF"), true) + rod.FiltraDB(QStringLiteral("A"))
                   + QStringLiteral(" ORDER BY 2, A.DATAREF, A.PK_ZOVEV_DIVIDASALDO");
        });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "DVPB_NumSequencial", inteiroOuVazio(texto(m, "DVPB_NUMSEQUENCIAL")));
        Definir(saida, r, "DVPBS_Saldo", V(texto(m, "SALDO")));
        Definir(saida, r, "DVPBS_QtdeParcelasRestantes",
                formatado(QStringLiteral("I"), texto(m, "PARCELAS").trimmed(), 0).toLongLong());
    };
    return e;
}

// ---- MOVIMENTO_DIVIDA_PUBLICA --------------------------------------------------

// One part of the movements' union: its columns in the file's order, from the
// given tables and conditions, grouped by all but the value when it sums.
struct TParteMovimento
{
    int tipo;
    QString empresa, divida, data, parcela, valor, vencimento, orgao, unidade, empenho, anoEmpenho;
    QString de;       // FROM and joins (each join with its partition condition)
    QString condicao; // the part's own condition on its rows, before the month
    QString selecao;  // the part's condition on the rows joined to them (the commitment's), if any
    QString colunaMes;
    bool soma = false;
};

// The part's condition: its rows' own, then that on the joined rows.
QString condicaoDaParte(const TParteMovimento& t)
{
    return t.selecao.isEmpty() ? t.condicao : t.condicao + QStringLiteral(" AND ") + t.selecao;
}

// The columns of a part but its value, the type as `tipo` gives it.
QStringList chavesDaParte(const TParteMovimento& t, const QString& tipo)
{
    auto ou = [](const QString& v) -> QString { return v.isEmpty() ? QStringLiteral("NULL") : v; };
    return {t.empresa,
            QStringLiteral("CAST(%1 AS INTEGER)").arg(ou(t.divida)),
            t.data,
            QStringLiteral("CAST(%1 AS INTEGER)").arg(tipo),
            QStringLiteral("CAST(%1 AS INTEGER)").arg(ou(t.parcela)),
            QStringLiteral("CAST(%1 AS DATE)").arg(ou(t.vencimento)),
            QStringLiteral("CAST(%1 AS VARCHAR(4))").arg(ou(t.orgao)),
            QStringLiteral("CAST(%1 AS VARCHAR(4))").arg(ou(t.unidade)),
            QStringLiteral("CAST(%1 AS INTEGER)").arg(ou(t.empenho)),
            QStringLiteral("CAST(%1 AS INTEGER)").arg(ou(t.anoEmpenho))};
}

// "SELECT <columns> FROM <de> <juncao> WHERE <condicao> AND <month> <partition> [GROUP BY ...]":
// the columns named as the file reads them, grouped by all but the constants and the value
// when the part sums (`grupo` heads the grouping).
QString sqlLeitura(const TContextoRodada& rod, QVariantList& p, const TParteMovimento& t, const QStringList& chaves,
                   const QString& valor, const QString& juncao, const QString& condicao, const QString& grupo)
{
    const QStringList nomes
        = {QStringLiteral("EMPRESA"),    QStringLiteral("DVPB_NUMSEQUENCIAL"), QStringLiteral("MDVPB_DATA"),
           QStringLiteral("MDVPB_TIPO"), QStringLiteral("MDVPB_NUMPARCELA"),   QStringLiteral("MDVPB_DATAVENCIMENTO"),
           QStringLiteral("ORG_CODIGO"), QStringLiteral("UNOR_CODIGO"),        QStringLiteral("EMP_NUMERO"),
           QStringLiteral("EMP_ANO")};
    QStringList colunas;
    for (int k = 0; k < chaves.size(); ++k)
        colunas << chaves.at(k) + QStringLiteral(" AS ") + nomes.at(k);
    colunas << QStringLiteral("CAST(%1 AS NUMERIC(18, 2)) AS MDVPB_VALOR").arg(valor);
    QString sql = QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t.de + juncao
                  + QStringLiteral(" WHERE ") + condicao + QStringLiteral(" AND ") + condicaoMes(rod, t.colunaMes, p)
                  + rod.FiltraDB(QStringLiteral("A"));
    if (t.soma) {
        QStringList colunasGrupo;
        if (!grupo.isEmpty())
            colunasGrupo << grupo;
        const QString constante = QStringLiteral("CAST(") + QString::number(t.tipo);
        for (const QString& c : chaves)
            if (!c.startsWith(QLatin1String("CAST(NULL")) && !c.startsWith(constante))
                colunasGrupo << c;
        sql += QStringLiteral(" GROUP BY ") + colunasGrupo.join(QStringLiteral(", "));
    }
    return sql;
}

QString sqlParte(const TContextoRodada& rod, QVariantList& p, const TParteMovimento& t)
{
    return sqlLeitura(rod, p, t, chavesDaParte(t, QString::number(t.tipo)), t.valor, QString(), condicaoDaParte(t), QString());
}

// Parts that read the same rows (the same tables, joins, columns, month and grouping)
// differ only in their type, value and conditions.
bool mesmaLeitura(const TParteMovimento& a, const TParteMovimento& b)
{
    return a.de == b.de && a.empresa == b.empresa && a.divida == b.divida && a.data == b.data && a.parcela == b.parcela
           && a.vencimento == b.vencimento && a.orgao == b.orgao && a.unidade == b.unidade && a.empenho == b.empenho
           && a.anoEmpenho == b.anoEmpenho && a.colunaMes == b.colunaMes && a.soma == b.soma;
}

// Parts that read the same rows, read once: each row joined to the parts whose condition
// it meets (a small table of the parts, T), so a row two parts take (the interest
// payments, types 3 and 4) still gives a row to each, and a part's sums stay its own
// (grouped by the part). The month's movements are read once instead of once a part.
// The outer join keeps the parts' table inside the loop over the rows, read for each
// row found; an inner join let the engine begin at the parts and read the movements once
// for each of them.
QString sqlLeituraUnica(const TContextoRodada& rod, QVariantList& p, const QList<TParteMovimento>& partes)
{
    if (partes.size() == 1)
        return sqlParte(rod, p, partes.first());
    QStringList tabela;
    QStringList juncao;
    QStringList valores;
    QStringList selecoes;
    bool todasSelecionam = true;
    for (qsizetype k = 0; k < partes.size(); ++k) {
        const TParteMovimento& t = partes.at(k);
        const QString parte = QString::number(k + 1);
        tabela << QStringLiteral("SELECT %1 AS PARTE, %2 AS TIPO FROM RDB$DATABASE").arg(parte).arg(t.tipo);
        juncao << QStringLiteral("(T.PARTE = %1 AND %2)").arg(parte, condicaoDaParte(t));
        valores << QStringLiteral(" WHEN %1 THEN %2").arg(parte, t.valor);
        todasSelecionam = todasSelecionam && !t.selecao.isEmpty();
        if (!selecoes.contains(t.selecao))
            selecoes << t.selecao;
    }
    // What every part asks of the joined rows, once more in the WHERE: a condition the
    // engine applies as it reads them, before it looks for their relatives.
    QString condicao = QStringLiteral("T.PARTE IS NOT NULL");
    if (todasSelecionam && selecoes.size() == 1)
        condicao += QStringLiteral(" AND ") + selecoes.first();
    else if (todasSelecionam)
        condicao += QStringLiteral(" AND (") + selecoes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    const TParteMovimento& t = partes.first();
    return sqlLeitura(rod, p, t, chavesDaParte(t, QStringLiteral("T.TIPO")),
                      QStringLiteral("CASE T.PARTE") + valores.join(QString()) + QStringLiteral(" END"),
                      QStringLiteral(" LEFT JOIN (") + tabela.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") T ON ")
                          + juncao.join(QStringLiteral(" OR ")),
                      condicao, QStringLiteral("T.PARTE"));
}

// The commitment's (E) budget line (D): by the year's policy, or by its FICHA
// within the partition (`porChaveNatural`). A movement is its budget line's
// entity's: a commitment whose line is not found gives no movement (inner join).
QString fichaDoEmpenho(const TContextoRodada& rod, bool porChaveNatural = false)
{
    return CondicaoJuncao(porChaveNatural || rod.Politica().juncoesPorChaveNatural, juncao::FichaDespesa,
                          QStringLiteral("E"), QStringLiteral("D"));
}

// A part over the commitments E on their budget line D (in `de`, with the entries A): the
// line's entity, the day and month of the entry's `data` column, the commitment's number
// and year; `soma` groups the part by its columns.
TParteMovimento parteDoEmpenho(int tipo, const QString& divida, const QString& data, const QString& parcela,
                               const QString& valor, const QString& vencimento, const QString& orgao, const QString& unidade,
                               const QString& de, const QString& condicao, const QString& selecao, bool soma)
{
    return {tipo,
            QStringLiteral("D.EMPRESA"),
            divida,
            QStringLiteral("CAST(%1 AS DATE)").arg(data),
            parcela,
            valor,
            vencimento,
            orgao,
            unidade,
            QStringLiteral("E.NEMPG"),
            QStringLiteral("EXTRACT(YEAR FROM E.DATAE)"),
            de,
            condicao,
            selecao,
            data,
            soma};
}

// A part of liquidations (VIEWLIQ A), by the liquidation's date.
TParteMovimento parteDasLiquidacoes(int tipo, const QString& divida, const QString& parcela, const QString& valor,
                                    const QString& vencimento, const QString& orgao, const QString& unidade,
                                    const QString& de, const QString& condicao, const QString& selecao = QString())
{
    return parteDoEmpenho(tipo, divida, QStringLiteral("A.DATAE"), parcela, valor, vencimento, orgao, unidade, de, condicao,
                          selecao, false);
}

// A part of payments of instalments (A by its day A.DTLAN, of the liquidation L), summed:
// the line's organ and unit, the liquidation's due date.
TParteMovimento parteDosPagamentos(int tipo, const QString& divida, const QString& parcela, const QString& valor,
                                   const QString& de, const QString& condicao, const QString& selecao = QString())
{
    return parteDoEmpenho(tipo, divida, QStringLiteral("A.DTLAN"), parcela, valor, QStringLiteral("L.VENCI"),
                          QStringLiteral("D.ORGAO"), QStringLiteral("D.UNIDADE"), de, condicao, selecao, true);
}

// The court-module movements: liquidations and payment apportionments of the
// commitments of the debt elements, the debt named by the commitment.
QList<TParteMovimento> partesModulo(const TContextoRodada& rod, const TParametrosDividas& par)
{
    // The debt elements written in the database's own character set: as texts of the
    // connection's (UTF-8) the engine converted each commitment's element once for each
    // code it compared it with.
    const QString elementos
        = QStringLiteral("E.ELEMENTO IN (_WIN1252 '71', _WIN1252 '72', _WIN1252 '73', _WIN1252 '74', _WIN1252 '77')");
    const QString juros = QStringLiteral("(E.CATEC STARTING WITH '3.2.90.21' OR E.CATEC STARTING WITH '3.2.90.22')");
    const bool natural = par.movimentoModuloPorChaveNatural;
    // The month's liquidations lead, each finding its commitment and that its budget line:
    // by natural key, with the keys and the liquidations' date indexed, the engine began at
    // the budget lines and, for each commitment, read the month's liquidations by date again.
    const QString liquidacao
        = QStringLiteral("VIEWLIQ A INNER JOIN DESPES E ON ")
          + CondicaoJuncaoPeloFilho(natural, juncao::EmpenhoLiquidacao, QStringLiteral("A"), QStringLiteral("E"))
          + rod.FiltraDB(QStringLiteral("E")) + QStringLiteral(" INNER JOIN DESDIS D ON ")
          + CondicaoJuncaoPeloFilho(natural || rod.Politica().juncoesPorChaveNatural, juncao::FichaDespesa,
                                    QStringLiteral("E"), QStringLiteral("D"))
          + rod.FiltraDB(QStringLiteral("D"));
    const QString rateio = QStringLiteral("RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP")
                           + rod.FiltraDB(QStringLiteral("E"))
                           + QStringLiteral(" INNER JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB")
                           + rod.FiltraDB(QStringLiteral("S"))
                           + QStringLiteral(" INNER JOIN VIEWLIQ L ON L.PKEMP = S.PKEMP AND L.NUMSUB = S.NUMLIQ")
                           + rod.FiltraDB(QStringLiteral("L")) + QStringLiteral(" INNER JOIN DESDIS D ON ")
                           + fichaDoEmpenho(rod, natural) + rod.FiltraDB(QStringLiteral("D"));
    // The debt is the commitment's; a liquidation names no instalment.
    auto liq = [&](int tipo, const QString& cond, const QString& valor) -> TParteMovimento {
        return parteDasLiquidacoes(tipo, QStringLiteral("E.ZOVEV_DIVIDA"), QString(), valor, QString(), QString(), QString(),
                                   liquidacao, cond, elementos);
    };
    auto rat = [&](int tipo, const QString& cond, const QString& selecao, const QString& valor) -> TParteMovimento {
        return parteDosPagamentos(tipo, QStringLiteral("E.ZOVEV_DIVIDA"), QStringLiteral("S.PARCELA_DIVIDA"), valor, rateio,
                                  cond, selecao);
    };
    const QString positivo = QStringLiteral("A.VALOR > 0");
    const QString negativo = QStringLiteral("A.VALOR < 0");
    QList<TParteMovimento> partes = {liq(6, QStringLiteral("A.VADEM > 0"), QStringLiteral("A.VADEM")),
                                     liq(8, QStringLiteral("A.VADEM < 0"), QStringLiteral("A.VADEM * -1")),
                                     rat(4, positivo, elementos, QStringLiteral("SUM(A.VALOR)")),
                                     rat(10, negativo, elementos, QStringLiteral("SUM(A.VALOR) * -1"))};
    if (par.movimentoComJurosEncargos)
        partes << rat(3, positivo, juros, QStringLiteral("SUM(A.VALOR)"))
               << rat(7, negativo, juros, QStringLiteral("SUM(A.VALOR)"))
               << rat(4, positivo, juros, QStringLiteral("SUM(A.VALOR)"))
               << rat(10, negativo, juros, QStringLiteral("SUM(A.VALOR)"));
    return partes;
}

// The integrated movements: liquidations of the commitments of a debt with
// their instalment, and the instalments' own movements by kind of entry.
QList<TParteMovimento> partesIntegradas(const TContextoRodada& rod, const TParametrosDividas& par)
{
    const QString divida = QStringLiteral("COALESCE(V.MT_SEQUENCIAL, V.NDIV)");
    const QString liquidacao
        = QStringLiteral("VIEWLIQ A INNER JOIN DESPES E ON E.PK_DESPES = A.FK_DESPES") + rod.FiltraDB(QStringLiteral("E"))
          + QStringLiteral(" INNER JOIN DIVIDA V ON V.PK_DIVIDA = E.FK_DIVIDA") + rod.FiltraDB(QStringLiteral("V"))
          + QStringLiteral(" INNER JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMLIQ = A.NUMSUB")
          + rod.FiltraDB(QStringLiteral("S"))
          + QStringLiteral(" INNER JOIN DIVIDA_PARCELA P ON P.PK_DIVIDA_PARCELA = S.FK_DIVIDA_PARCELA")
          + rod.FiltraDB(QStringLiteral("P")) + QStringLiteral(" INNER JOIN DESDIS D ON ") + fichaDoEmpenho(rod)
          + rod.FiltraDB(QStringLiteral("D"));
    const QString pagamento
        = QStringLiteral("DIVIDA_PARCELA_MOV A INNER JOIN DIVIDA_PARCELA P ON P.PK_DIVIDA_PARCELA = A.FK_DIVIDA_PARCELA")
          + rod.FiltraDB(QStringLiteral("P")) + QStringLiteral(" INNER JOIN DESPES E ON E.PKEMP = A.PKEMP")
          + rod.FiltraDB(QStringLiteral("E")) + QStringLiteral(" INNER JOIN DIVIDA V ON V.PK_DIVIDA = E.FK_DIVIDA")
          + rod.FiltraDB(QStringLiteral("V"))
          + QStringLiteral(" INNER JOIN DESSUB S ON S.PKEMP = A.PKEMP AND S.NUMSUB = A.NUMSUB")
          + rod.FiltraDB(QStringLiteral("S"))
          + QStringLiteral(" INNER JOIN VIEWLIQ L ON L.PKEMP = S.PKEMP AND L.NUMSUB = S.NUMLIQ")
          + rod.FiltraDB(QStringLiteral("L")) + QStringLiteral(" INNER JOIN DESDIS D ON D.FICHA = ")
          + (par.movimentoPagoPelaFichaDoEmpenho ? QStringLiteral("E.FICHA") : QStringLiteral("A.FICHA"))
          + rod.FiltraDB(QStringLiteral("D"));
    const QString parcela
        = QStringLiteral("DIVIDA_PARCELA_MOV A INNER JOIN DIVIDA_PARCELA P ON P.PK_DIVIDA_PARCELA = A.FK_DIVIDA_PARCELA")
          + rod.FiltraDB(QStringLiteral("P")) + QStringLiteral(" INNER JOIN DIVIDA V ON V.PK_DIVIDA = P.FK_DIVIDA")
          + rod.FiltraDB(QStringLiteral("V"));
    auto liq = [&](int tipo, const QString& cond) -> TParteMovimento {
        return parteDasLiquidacoes(tipo, divida, QStringLiteral("P.PARCELA"), QStringLiteral("A.VADEM"),
                                   QStringLiteral("P.VENCI"), QStringLiteral("D.ORGAO"), QStringLiteral("D.UNIDADE"),
                                   liquidacao, cond);
    };
    auto mov = [&](int tipo, const QString& tipos, const QString& valor) -> TParteMovimento {
        return {tipo,
                QStringLiteral("V.EMPRESA"),
                divida,
                QStringLiteral("CAST(A.DTLAN AS DATE)"),
                QStringLiteral("P.PARCELA"),
                valor,
                QString(),
                QString(),
                QString(),
                QString(),
                QString(),
                parcela,
                QStringLiteral("A.TIPO_LAN IN (") + tipos + QStringLiteral(")"),
                QString(),
                QStringLiteral("A.DTLAN"),
                true};
    };
    const TParteMovimento pago = parteDosPagamentos(4, divida, QStringLiteral("P.PARCELA"), QStringLiteral("-SUM(A.VALOR)"),
                                                    pagamento, QStringLiteral("A.TIPO_LAN IN ('4', '7', '10')"));
    return {liq(6, QStringLiteral("A.VADEM > 0")),
            liq(8, QStringLiteral("A.VADEM < 0")),
            pago,
            mov(10, QStringLiteral("'17'"), QStringLiteral("SUM(A.VALOR)")),
            mov(3, QStringLiteral("'8', '12'"), QStringLiteral("SUM(A.VALOR)")),
            mov(7, QStringLiteral("'18', '19'"), QStringLiteral("-SUM(A.VALOR)")),
            mov(2, QStringLiteral("'5', '11'"), QStringLiteral("SUM(A.VALOR)")),
            mov(1, QStringLiteral("'2'"), QStringLiteral("SUM(A.VALOR)")),
            mov(5, QStringLiteral("'3', '6', '9'"), QStringLiteral("-SUM(A.VALOR)")),
            mov(7, QStringLiteral("'18', '19'"), QStringLiteral("SUM(A.VALOR)"))};
}

QString consultaMovimentoDivida(TServicosEscrita& m, QVariantList& p, const TParametrosDividas& par)
{
    const QList<TParteMovimento> partes
        = dividaIntegrada(m, par) ? partesIntegradas(m.Rodada(), par) : partesModulo(m.Rodada(), par);
    // The parts that read the same rows, in the order of their first.
    QList<QList<TParteMovimento>> leituras;
    for (const TParteMovimento& t : partes) {
        auto it = std::find_if(leituras.begin(), leituras.end(),
                               [&t](const QList<TParteMovimento>& l) { return mesmaLeitura(l.first(), t); });
        if (it == leituras.end())
            leituras.append({t});
        else
            it->append(t);
    }
    QStringList sqls;
    for (const QList<TParteMovimento>& l : leituras)
        sqls << sqlLeituraUnica(m.Rodada(), p, l);
    // The row number is the movement's sequence: date, debt, type, instalment,
    // then commitment and value keep it the same from one run to the next.
    return sqls.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 3, 2, 4, 5, 9, 11");
}

TEscritorTabela EscritorMovimentoDividaPublica(const TParametrosDividas& par)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA");
    e.campos = LayoutMovimentoDividaPublica();
    definirConsulta(e,
                    [par](const TContextoRodada& rod, const TContextoArquivo& arq, TServicosEscrita& m,
                          QVariantList& p) -> QString { return consultaMovimentoDivida(m, p, par); });
    e.mapear = [](const TContextoRodada& rod, TContextoArquivo& arq, TServicosEscrita& m, DataPacket& saida) {
        const QString k = RemoveEspacos(texto(m, "MDVPB_TIPO"));
        const bool pagamento = k == QLatin1String("4");
        const QString empenho = texto(m, "EMP_NUMERO");
        const QString parcela = texto(m, "MDVPB_NUMPARCELA");
        if (pagamento && EmBranco(parcela))
            RegistrarAchado(m, AchadosDividas(), QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.00001"),
                            QStringLiteral("Número da Parcela da Divida não pode ser vazio"), m.Geral().RecNo(), empenho);
        if (EmBranco(texto(m, "DVPB_NUMSEQUENCIAL")))
            RegistrarAchado(m, AchadosDividas(), QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.00002"),
                            QStringLiteral("Número da Dívida não pode ser vazio. Empenho: ") + empenho, m.Geral().RecNo(),
                            empenho);
        const int r = saida.appendRow();
        Definir(saida, r, "DVPB_NumSequencial", inteiroOuVazio(texto(m, "DVPB_NUMSEQUENCIAL")));
        Definir(saida, r, "MDVPB_Data", D(texto(m, "MDVPB_DATA")));
        Definir(saida, r, "MDVPB_Tipo", inteiroOuVazio(k));
        Definir(saida, r, "MDVPB_NumSequencial", m.Geral().RecNo());
        Definir(saida, r, "MDVPB_Valor", V(texto(m, "MDVPB_VALOR")));
        if (!pagamento)
            return;
        Definir(saida, r, "MDVPB_NumParcela", inteiroOuVazio(parcela));
        Definir(saida, r, "MDVPB_DataVencimento", D(texto(m, "MDVPB_DATAVENCIMENTO")));
        Definir(saida, r, "ORG_Codigo", texto(m, "ORG_CODIGO"));
        const QString unidade = texto(m, "UNOR_CODIGO");
        if (rod.zeroADireitaNaUnidade)
            arq.unorCodigo = QString(unidade + QLatin1Char('0')).left(3);
        else
            arq.unorCodigo = QString(QLatin1Char('0') + unidade).left(3);
        Definir(saida, r, "UNOR_Codigo", arq.unorCodigo);
        Definir(saida, r, "EMP_Numero", ZerosAEsquerda(empenho, 6) + QLatin1Char('/') + texto(m, "EMP_ANO"));
    };
    return e;
}
} // namespace

void RegistrarEscritoresDividas(TRegistroEscritores& registro, const TParametrosDividas& parametros)
{
    TArquivoDividaAtiva inscricaoNaoTribut = InscricaoNaoTribut;
    inscricaoNaoTribut.tituloTabelaCortado = parametros.tituloTabelaInscricaoNaoTributCortado;
    const std::pair<TArquivoDividaAtiva, const QList<PacketField>& (*)()> ativas[] = {
        {inscricaoNaoTribut, &LayoutInscricaoDivAtivaNaoTribut},
        {InscricaoTribut, &LayoutInscricaoDivAtivaTribut},
        {ExecucaoNaoTribut, &LayoutExecucaoDivAtivaNaoTribut},
        {ExecucaoTributaria, &LayoutExecucaoDivAtivaTributaria},
    };
    const TParametrosDividas par = parametros;
    registro.Registrar(QStringLiteral("DIVIDA_PUBLICA"), [par](TServicosEscrita&) { return EscritorDividaPublica(par); });
    registro.Registrar(QStringLiteral("DIVIDA_PUBLICA_SALDO"), [par](TServicosEscrita&) {
        TDescricaoArquivo d = EscritorDividaPublicaSaldo(par);
        if (par.saldoSoNaCargaInicial)
            // The balances before the exercise belong to the initial load: the
            // other loads read nothing and write the file without rows.
            d.antes = [](const TContextoRodada& rod, TContextoArquivo&, TServicosEscrita&, DataPacket&) {
                return rod.tipoCarga == TiposCarga::CargaInicial ? TSeguimentoArquivo::Seguir : TSeguimentoArquivo::Concluir;
            };
        return d;
    });
    registro.Registrar(QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA"),
                       [par](TServicosEscrita&) { return EscritorMovimentoDividaPublica(par); });
    for (const auto& [arquivo, layout] : ativas) {
        const TArquivoDividaAtiva a = arquivo;
        const auto campos = layout;
        registro.Registrar(a.tag, [a, campos](TServicosEscrita&) { return EscritorDividaAtiva(a, campos()); });
    }
}
