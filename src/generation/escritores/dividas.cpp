#include "generation/escritores/dividas.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"

#include <QHash>

#include <memory>

namespace {

// ---- Active debt ------------------------------------------------------------

// Where the revenue of a debt is indicated, by kind of debt.
const QString DicaNaoTributaria = QStringLiteral(
    "Indicar categoria de receita válida em: Quelmar > Configurações > Lancto Manual > 09.00-Dívida Ativa > "
    "09.02-Não Tributária.");
const QString DicaTributaria = QStringLiteral(
    "Indicar categoria de receita válida em: Quelmar > Configurações > Lancto Manual > 09.00-Dívida Ativa > "
    "09.01-Tributária.");

// The revenues whose inscriptions carry the court process number, in the short
// notation of the court (their digits begin the resolved code's).
const QStringList ReceitasComProcesso = {QStringLiteral("1921.06.51.00"), QStringLiteral("1932.99.51.01")};

// One active-debt file: its kind and the pieces of its query.
struct TArquivoDividaAtiva {
    QString tag;
    bool tributaria = false;
    bool execucao = false;
    QString tituloTabela; // title of the ".0000" warning, as the court's layout names it
};

// What every row resolves: the accounting revenue's court code by its origin
// (RECTAB.CODRE_ORIGEM), else its own code in the court's form.
struct TResolucaoReceita {
    QHash<QString, QString> origens; // CODRE -> CODRE_ORIGEM (first row of the partition)
};

QHash<QString, QString> lerOrigensReceita(TDmArqs& m)
{
    const TResultadoConsulta r =
        m.Base().Consultar(QStringLiteral("SELECT R.CODRE, R.CODRE_ORIGEM FROM RECTAB R")
                           + m.FiltraDB(QStringLiteral("R"), QStringLiteral("WHERE")) + QStringLiteral(" ORDER BY R.PK_RECTAB"));
    QHash<QString, QString> origens;
    for (const QVariantList& l : r.linhas) {
        const QString codre = TextoDoValor(l.value(0));
        if (!origens.contains(codre))
            origens.insert(codre, TextoDoValor(l.value(1)));
    }
    return origens;
}

void avisar(TDmArqs& m, const TArquivoDividaAtiva& a, const QString& titulo, const QString& problema)
{
    m.RegistrarOcorrencia(a.tag, titulo, QStringLiteral("A"), m.Arq, problema,
                          a.tributaria ? DicaTributaria : DicaNaoTributaria, 0);
}

// The court code of the row's revenue c; the warning when the specification
// does not hold it.
QString resolverReceita(TDmArqs& m, const TArquivoDividaAtiva& a, const QHash<QString, QString>& origens,
                        const QString& c)
{
    QString r;
    const auto it = origens.constFind(c);
    if (it != origens.constEnd())
        r = m.LocalizarReceita(*it);
    if (r.isEmpty()) {
        r = FormatarCodigoReceita(c);
        if (m.CdsVer.Aberta() && m.CdsVer.Localizar({QStringLiteral("ESPRC_CODIGO")}, {r}) < 0)
            avisar(m, a, QStringLiteral("Localizar Receita"),
                   QStringLiteral("Cód. Receita \"") + r
                       + QStringLiteral("\"  não é valido de acordo com tabela interna do APLIC: ESPECIFICAO_RECEITA."));
    }
    return r;
}

// Is r an analytic code of the specification? Decided by r's own row: a code the
// specification does not hold is not analytic. Without the specification every
// code passes.
bool analitica(const TDmArqs& m, const QString& r)
{
    if (!m.CdsVer.Aberta())
        return true;
    const int linha = m.CdsVer.Localizar({QStringLiteral("ESPRC_CODIGO")}, {r});
    return linha >= 0 && m.CdsVer.Texto(linha, QStringLiteral("ESPRC_TIPO_CONTA")) == QLatin1String("A");
}

void carregarEspecificacao(TDmArqs& m, const TArquivoDividaAtiva& a)
{
    try {
        m.CarregarTabelaAplic(m.TabelaEspecificacaoReceita(), m.CdsVer);
    } catch (const std::exception& e) {
        m.CdsVer.Fechar();
        const auto* g = dynamic_cast<const ErroGeracao*>(&e);
        m.RegistrarOcorrencia(a.tag + QStringLiteral(".0000"), a.tituloTabela, QStringLiteral("A"), m.Arq,
                              QStringLiteral("Falha ao carregar/arquivo não encontrado: \"")
                                  + m.TabelaEspecificacaoReceita() + QStringLiteral(".XML\", erro: \"")
                                  + (g ? g->mensagem() : QString::fromUtf8(e.what())) + QStringLiteral("\""),
                              QStringLiteral("Verificar se respectivo arquivo está na pasta de geração"), 0);
    }
}

// The query of an active-debt file: the inscriptions registered in the window
// (the month, or the years before the exercise in the loads without a month) or
// the collections of the month, grouped by all but the amount.
QString consultaDividaAtiva(TDmArqs& m, QVariantList& p, const TArquivoDividaAtiva& a)
{
    const bool mensal = m.TipoArq_ == TiposCarga::CargaMensal;
    const QString inscricao = a.execucao ? QStringLiteral("B") : QStringLiteral("A");
    const QString tabelaInscricao = a.tributaria ? QStringLiteral("ZOVEV_INSCDIVTRIB") : QStringLiteral("ZOVEV_INSCDIVNTRIB");
    auto col = [&inscricao](const char* c) -> QString { return inscricao + QLatin1Char('.') + QLatin1String(c); };
    QStringList colunas = {col("EMPRESA"),
                           QStringLiteral("EXTRACT(YEAR FROM %1) AS ANO_INSCRICAO").arg(col("DATAINSCRICAO")),
                           QStringLiteral("EXTRACT(MONTH FROM %1) AS MES_INSCRICAO").arg(col("DATAINSCRICAO")),
                           col("ANOREF")};
    if (a.tributaria)
        colunas << col("TIPO");
    colunas << col("CODRE") << QStringLiteral("COALESCE(%1, '00') AS TOPR_CODIGO").arg(col("TIPO_OPERACAO"));
    QString de;
    QString janela;
    QString soma;
    if (!a.execucao) {
        de = QStringLiteral(" FROM ") + tabelaInscricao + QStringLiteral(" A");
        if (!a.tributaria) {
            de += QStringLiteral(" LEFT JOIN DESFOR D ON D.CODIF = A.CODIF") + m.FiltraDB(QStringLiteral("D"));
            colunas << QStringLiteral("D.INSMF") << QStringLiteral("A.PROCESSOTCE") << QStringLiteral("A.DESCRICAO")
                    << QStringLiteral("A.CODIGO");
        }
        if (mensal)
            janela = condicaoMes(m, QStringLiteral("A.DATACADASTRO"), p);
        else
            janela = QStringLiteral("EXTRACT(YEAR FROM A.DATACADASTRO) < ") + exercicio(m);
        soma = QStringLiteral("SUM(A.VALOR) AS VALOR");
    } else {
        de = QStringLiteral(" FROM ") + (a.tributaria ? QStringLiteral("ZOVEV_EXECDIVTRIB") : QStringLiteral("ZOVEV_EXECDIVNTRIB"))
             + QStringLiteral(" A LEFT JOIN ") + tabelaInscricao + QStringLiteral(" B ON B.CODIGO = A.CODINSC")
             + m.FiltraDB(QStringLiteral("B")) + QStringLiteral(" LEFT JOIN DESFOR D ON D.CODIF = ")
             + (a.tributaria ? QStringLiteral("A.CODIF") : QStringLiteral("B.CODIF")) + m.FiltraDB(QStringLiteral("D"));
        if (a.tributaria)
            colunas << QStringLiteral("D.INSMF") << QStringLiteral("A.DATAEXEC") << QStringLiteral("A.NUMPROTOC")
                    << QStringLiteral("A.SITUACAO");
        else
            colunas << QStringLiteral("D.INSMF") << QStringLiteral("A.NUMPROTOC") << QStringLiteral("B.CODIGO")
                    << QStringLiteral("A.DATAEXEC") << QStringLiteral("A.SITUACAO");
        janela = condicaoMes(m, QStringLiteral("A.DATAEXEC"), p);
        soma = QStringLiteral("SUM(A.VALOREXEC) AS VALOR");
    }
    QStringList grupo;
    for (int i = 1; i <= colunas.size(); ++i)
        grupo << QString::number(i);
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(", ") + soma + de
           + QStringLiteral(" WHERE ") + janela + m.FiltraDB(QStringLiteral("A")) + QStringLiteral(" GROUP BY ")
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
    definirConsulta(e, [a](TDmArqs& m, QVariantList& p) -> QString { return consultaDividaAtiva(m, p, a); });
    auto origens = std::make_shared<QHash<QString, QString>>();
    e.aoAbrir = [a, origens](TDmArqs& m) {
        carregarEspecificacao(m, a);
        *origens = lerOrigensReceita(m);
    };
    e.mapear = [a, origens](TDmArqs& m, DataPacket& saida) {
        const QString r = resolverReceita(m, a, *origens, texto(m, "CODRE"));
        if (!analitica(m, r)) {
            // An inscription of a revenue that is not analytic is left out silently;
            // a collection of one is reported.
            if (a.execucao)
                avisar(m, a, a.tributaria ? QStringLiteral("Tipo da Receita") : QStringLiteral("Receita Inválida"),
                       QStringLiteral("Cód. Receita \"") + r
                           + (a.tributaria ? QStringLiteral("\"  deve ser analítica")
                                           : QStringLiteral("\" deve ser Analítica"))
                           + QStringLiteral(" de acordo com tabela interna do APLIC: ESPECIFICAO_RECEITA."));
            return;
        }
        const QString topr = formatado(QStringLiteral("S"), texto(m, "TOPR_CODIGO"), 2);
        const QString ano = formatado(QStringLiteral("S"), texto(m, "ANO_INSCRICAO"), 4);
        const QString anoRef = formatado(QStringLiteral("S"), texto(m, "ANOREF"), 4);
        const QString mes = formatado(QStringLiteral("S"), a.tributaria && !a.execucao
                                                               ? FormataNumeroZeros(texto(m, "MES_INSCRICAO"), 2)
                                                               : ZerosAEsquerda(texto(m, "MES_INSCRICAO"), 2),
                                      2);
        const QString valor = formatado(QStringLiteral("V"), texto(m, "VALOR"), 2);
        // The inscription's number, in the non-tax files.
        const QVariant codigo =
            a.tributaria ? QVariant() : QVariant(formatado(QStringLiteral("I"), texto(m, "CODIGO").trimmed(), 0).toLongLong());
        const int linha = saida.rowCount();
        if (!a.tributaria && !a.execucao) {
            m.VarCPFCNPJ = FormatarCnpjCpf(texto(m, "INSMF"));
            if (EmBranco(m.VarCPFCNPJ))
                m.RegistrarOcorrencia(a.tag + QStringLiteral(".0001"), QStringLiteral("Código do Devedor"),
                                      QStringLiteral("E"), m.Arq,
                                      QStringLiteral("Código do Devedor não pode ser vazio (Código Cadastro:")
                                          + texto(m, "CODIGO") + QStringLiteral(")"),
                                      QStringLiteral("Módulo ZOV - EV > Lançamento Manual > Dívida Ativa > NÃO Tributária"),
                                      m.CdsGeral.RecNo());
            const QString descricao = texto(m, "DESCRICAO");
            saida.appendRow();
            saida.setValue(linha, 0, formatado(QStringLiteral("S"), m.VarCPFCNPJ, 20));
            saida.setValue(linha, 1, r);
            saida.setValue(linha, 2, topr);
            saida.setValue(linha, 3, ano);
            saida.setValue(linha, 4, anoRef);
            saida.setValue(linha, 5, mes);
            saida.setValue(linha, 6, codigo);
            saida.setValue(linha, 7, EmBranco(descricao) ? QString() : formatado(QStringLiteral("S"), descricao, 100));
            saida.setValue(linha, 8, processoTce(r, texto(m, "PROCESSOTCE")));
            saida.setValue(linha, 9, valor);
        } else if (a.tributaria && !a.execucao) {
            saida.appendRow();
            saida.setValue(linha, 0, r);
            saida.setValue(linha, 1, topr);
            saida.setValue(linha, 2, ano);
            saida.setValue(linha, 3, anoRef);
            saida.setValue(linha, 4, mes);
            saida.setValue(linha, 5, formatado(QStringLiteral("S"), texto(m, "TIPO"), 1));
            saida.setValue(linha, 6, valor);
        } else if (!a.tributaria) {
            saida.appendRow();
            saida.setValue(linha, 0, formatado(QStringLiteral("S"), texto(m, "INSMF"), 20));
            saida.setValue(linha, 1, r);
            saida.setValue(linha, 2, topr);
            saida.setValue(linha, 3, ano);
            saida.setValue(linha, 4, anoRef);
            saida.setValue(linha, 5, mes);
            saida.setValue(linha, 6, codigo);
            saida.setValue(linha, 7, formatado(QStringLiteral("S"), texto(m, "NUMPROTOC"), 16));
            saida.setValue(linha, 8, formatado(QStringLiteral("D"), texto(m, "DATAEXEC"), 10));
            saida.setValue(linha, 9, formatado(QStringLiteral("S"), texto(m, "SITUACAO"), 1));
            saida.setValue(linha, 10, valor);
        } else {
            saida.appendRow();
            saida.setValue(linha, 0, r);
            saida.setValue(linha, 1, topr);
            saida.setValue(linha, 2, ano);
            saida.setValue(linha, 3, anoRef);
            saida.setValue(linha, 4, mes);
            saida.setValue(linha, 5, formatado(QStringLiteral("S"), texto(m, "TIPO"), 1));
            saida.setValue(linha, 6, formatado(QStringLiteral("S"), texto(m, "INSMF"), 20));
            saida.setValue(linha, 7, formatado(QStringLiteral("S"), texto(m, "NUMPROTOC"), 16));
            saida.setValue(linha, 8, formatado(QStringLiteral("D"), texto(m, "DATAEXEC"), 10));
            saida.setValue(linha, 9, formatado(QStringLiteral("S"), texto(m, "SITUACAO"), 1));
            saida.setValue(linha, 10, valor);
        }
    };
    return e;
}

PacketField s(const char* nome, int tamanho)
{
    return {QString::fromLatin1(nome), PacketFieldType::String, tamanho};
}

PacketField i(const char* nome)
{
    return {QString::fromLatin1(nome), PacketFieldType::Integer};
}

const TArquivoDividaAtiva InscricaoNaoTribut{QStringLiteral("INSCRICAO_DIV_ATIVA_NAO_TRIBUT"), false, false,
                                             QStringLiteral("Tabela de Especificação Receitas 202")};
const TArquivoDividaAtiva InscricaoTribut{QStringLiteral("INSCRICAO_DIV_ATIVA_TRIBUT"), true, false,
                                          QStringLiteral("Tabela de Especificação Receitas 2026")};
const TArquivoDividaAtiva ExecucaoNaoTribut{QStringLiteral("EXECUCAO_DIV_ATIVA_NAO_TRIBUT"), false, true,
                                            QStringLiteral("Tabela de Especificação Receitas 2026")};
const TArquivoDividaAtiva ExecucaoTributaria{QStringLiteral("EXECUCAO_DIV_ATIVA_TRIBUTARIA"), true, true,
                                             QStringLiteral("Tabela de Especificação Receitas 2026")};

} // namespace

const QList<PacketField>& LayoutInscricaoDivAtivaNaoTribut()
{
    static const QList<PacketField> campos = {
        s("CG_Identificacao", 20),    s("ESPRC_Codigo", 23),         s("TOPR_Codigo", 2),
        s("IDVATN_AnoInscricao", 4),  s("IDVATN_AnoReferencia", 4),  s("IDVATN_MesInscricao", 2),
        i("IDVATN_NumSequencial"),    s("IDVATN_Descricao", 100),    s("IDVATN_NumProcessoTCE", 14),
        s("IDVATN_Valor", 17)};
    return campos;
}

const QList<PacketField>& LayoutInscricaoDivAtivaTribut()
{
    static const QList<PacketField> campos = {s("ESPRC_Codigo", 23),        s("TOPR_Codigo", 2),
                                              s("IDVAT_AnoInscricao", 4),   s("IDVAT_AnoReferencia", 4),
                                              s("IDVAT_MesInscricao", 2),   s("IDVAT_TipoInscricao", 1),
                                              s("IDVAT_Valor", 17)};
    return campos;
}

const QList<PacketField>& LayoutExecucaoDivAtivaNaoTribut()
{
    static const QList<PacketField> campos = {
        s("CG_Identificacao", 20),   s("ESPRC_Codigo", 23),        s("TOPR_Codigo", 2),
        s("IDVATN_AnoInscricao", 4), s("IDVATN_AnoReferencia", 4), s("IDVATN_MesInscricao", 2),
        i("IDVATN_NumSequencial"),   s("EDANT_NumProtocolo", 16),  s("EDANT_Data", 10),
        s("EDANT_Situacao", 1),      s("EDANT_Valor", 17)};
    return campos;
}

const QList<PacketField>& LayoutExecucaoDivAtivaTributaria()
{
    static const QList<PacketField> campos = {
        s("ESPRC_Codigo", 23),      s("TOPR_Codigo", 2),        s("IDVAT_AnoInscricao", 4),
        s("IDVAT_AnoReferencia", 4), s("IDVAT_MesInscricao", 2), s("IDVAT_TipoInscricao", 1),
        s("CG_Identificacao", 20),  s("EDAT_NumProtocolo", 16), s("EDAT_Data", 10),
        s("EDAT_Situacao", 1),      s("EDAT_Valor", 17)};
    return campos;
}

void RegistrarEscritoresDividas(TRegistroEscritores& registro, int ano)
{
    const std::pair<TArquivoDividaAtiva, const QList<PacketField>& (*)()> ativas[] = {
        {InscricaoNaoTribut, &LayoutInscricaoDivAtivaNaoTribut},
        {InscricaoTribut, &LayoutInscricaoDivAtivaTribut},
        {ExecucaoNaoTribut, &LayoutExecucaoDivAtivaNaoTribut},
        {ExecucaoTributaria, &LayoutExecucaoDivAtivaTributaria},
    };
    for (const auto& [arquivo, layout] : ativas) {
        const TArquivoDividaAtiva a = arquivo;
        const auto campos = layout;
        registro.Registrar(ano, a.tag, [a, campos](TDmArqs& m) { GerarArquivoTabela(m, EscritorDividaAtiva(a, campos())); });
    }
}
