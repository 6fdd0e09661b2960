#include "generation/escritores/receita.h"

#include "generation/escritores/comum.h"

#include "app/shared/funcoes.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"
#include "platform/decimal.h"

#include <QHash>
#include <QLocale>

#include <memory>
#include <optional>

namespace {

// The findings of the revenue files: code, title, kind and hint.
const TTabelaAchados& AchadosReceita()
{
    static const TTabelaAchados tabela = {
        {QStringLiteral("PREVISAO_RECEITA.0000"), TituloTabelaReceitaDaRodada(), QStringLiteral("A"),
         QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        {QStringLiteral("PREVISAO_RECEITA.00001"), QStringLiteral("Previsão de Receita"), QStringLiteral("E"),
         QStringLiteral("Orçamento > Cronograma > Previsão de Arrecadação")},
        // The older wording's title of the same finding.
        {QStringLiteral("PREVISAO_RECEITA.00001"), QStringLiteral("Previsão de Receit"), QStringLiteral("E"),
         QStringLiteral("Orçamento > Cronograma > Previsão de Arrecadação")},
        // The hint of these is the row's own (the revenue and its amounts).
        {QStringLiteral("PREVISAO_RECEITA.00002"), QStringLiteral("Previsão de Receit"), QStringLiteral("A"),
         QStringLiteral("%1")},
        // The revenue targets without the catalogue: the same warning as the
        // forecast's, under their own file.
        {QStringLiteral("LRF_META_ARRECADACAO.0000"), TituloTabelaReceitaDaRodada(), QStringLiteral("A"),
         QStringLiteral("Verificar se respectivo arquivo está na pasta de geração")},
        {QStringLiteral("LRF_META_ARRECADACAO.00001"), QStringLiteral("Cronograma de receita"), QStringLiteral("A"),
         QStringLiteral("%1")},
    };
    return tabela;
}

// Where the last group of a level code lies (dddd.dd.d.d.dd.dd.dd.dd): start
// (from 1) and length, for the levels 4 to 11; a level is reached when that
// group is not all zeros.
struct TGrupoNivel
{
    int inicio, tamanho;
};
const TGrupoNivel GruposNivel[] = {{4, 1}, {6, 2}, {9, 1}, {11, 1}, {13, 2}, {16, 2}, {19, 2}, {22, 2}};

QString condicaoNivel(int nivel)
{
    const TGrupoNivel g = GruposNivel[nivel - 4];
    return QStringLiteral(" AND SUBSTRING(RT.N%1 FROM %2 FOR %3) <> '%4'")
        .arg(nivel)
        .arg(g.inicio)
        .arg(g.tamanho)
        .arg(QString(g.tamanho, QLatin1Char('0')));
}

// The first row (in key order) of the revenue table holding `codigo` in the
// partition of `alias`: a code registered twice counts its rows once.
QString primeiraReceita(const QString& codigo, const QString& alias)
{
    return QStringLiteral("(SELECT FIRST 1 X.PK_RECTAB FROM RECTAB X WHERE X.CODRE = %1 AND X.DB = %2.DB "
                          "ORDER BY X.PK_RECTAB) ")
        .arg(codigo, alias);
}

// The forecast rows once per budget line and account: a line's budgeted total
// joined to them is then counted once, however many schedule rows it has.
QString previsaoPorFicha(const TContextoRodada& rod)
{
    return QStringLiteral("(SELECT P.DB, P.CODRE, P.FICHARECORC, SUM(P.TOTAL) AS TOTAL FROM PREREC P")
           + rod.FiltraDB(QStringLiteral("P"), QStringLiteral("WHERE"))
           + QStringLiteral(" GROUP BY P.DB, P.CODRE, P.FICHARECORC) PR ");
}

QString colunasFonte(const TFonteRecurso& f)
{
    return QStringLiteral("RO.FONGRUPO AS DRGRP_CODIGO, ") + fonterecurso::SqlEspecificacao(f, QStringLiteral("RO.FONCODIGO"))
           + QStringLiteral(" AS DRESP_CODIGO, ") + fonterecurso::SqlDestinacao(f, QStringLiteral("RO.FONRO"))
           + QStringLiteral(" AS DESTREC_CODIGO, '1' AS PVRC_TIPOPREVISAO, ");
}

// The use indicator and the all-nines destination's description of the
// revenue line RO (with its destination FO when the year describes it).
QString colunasIndicadorOutro(const TFonteRecurso& f)
{
    return QStringLiteral("RO.FONINDUSO AS DRIDS_CODIGO, ")
           + fonterecurso::SqlDestinacaoOutro(f, QStringLiteral("RO.FONRO"), QStringLiteral("FO.DESCRICAO"))
           + QStringLiteral(" AS DESTREC_OUTRO, ");
}

QString juncaoDestinacao(const TFonteRecurso& f)
{
    // A destination registered twice is described by its first row: the line counts once.
    return f.destinacaoOutro ? QStringLiteral("LEFT JOIN FONRO FO ON FO.PK_FONRO = (SELECT FIRST 1 X.PK_FONRO FROM FONRO X "
                                              "WHERE X.FONRO = RO.FONRO AND X.DB = RO.DB ORDER BY X.PK_FONRO) ")
                             : QString();
}

// The revenue lines' entity condition (`RO.EMPRESA`): the run's entity, with its
// value added to `p`; a run for every entity ("0") takes the lines of each.
QString entidadeDaReceita(const TContextoRodada& rod, QVariantList& p)
{
    const qint64 entidade = rod.Entidade();
    if (entidade == 0)
        return QStringLiteral("1 = 1");
    p << entidade;
    return QStringLiteral("RO.EMPRESA = ?");
}

// The budgeted revenues of the entity at each level from 1 to `ultimoNivel`.
QString consultaReceitas(const TContextoRodada& rod, int ultimoNivel, QVariantList& p)
{
    const TFonteRecurso& f = rod.Politica().fonteRecurso;
    QStringList blocos;
    for (int k = 1; k <= ultimoNivel; ++k) {
        const QString entidade = entidadeDaReceita(rod, p);
        blocos << QStringLiteral("SELECT RT.N%1 AS ESPRC_CODIGO, ").arg(k) + colunasFonte(f)
                      + QStringLiteral("'00' AS TOPR_CODIGO, ") + colunasIndicadorOutro(f)
                      + QStringLiteral("SUM(PR.TOTAL) AS VALOR, SUM(RO.TOTOR) AS TOTOR FROM ") + previsaoPorFicha(rod)
                      + QStringLiteral("INNER JOIN RECTAB RT ON RT.PK_RECTAB = ")
                      + primeiraReceita(QStringLiteral("PR.CODRE"), QStringLiteral("PR"))
                      + QStringLiteral("LEFT JOIN RECORC RO ON RO.CODRE = RT.CODRE AND RO.FICHA = PR.FICHARECORC "
                                       "AND RO.DB = PR.DB ")
                      + juncaoDestinacao(f) + QStringLiteral("LEFT JOIN RECTAB R2 ON R2.PK_RECTAB = ")
                      + primeiraReceita(QStringLiteral("RT.N%1").arg(k), QStringLiteral("RT"))
                      + QStringLiteral("WHERE RO.CODRE NOT STARTING WITH '9' AND %1 AND R2.CODRE_ORIGEM = R2.CODRE").arg(entidade)
                      + (k >= 4 ? condicaoNivel(k) : QString()) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
    }
    return blocos.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

// The court's deduction type of a deduction account column, as an SQL value.
QString casoTipoDeducao(const QString& coluna)
{
    QString tipo = QStringLiteral("CASE SUBSTRING(%1 FROM 1 FOR 3)").arg(coluna);
    for (const char* inicio : {"951", "921", "961", "931", "981", "911", "912", "919"})
        tipo += QStringLiteral(" WHEN '%1' THEN '%2'")
                    .arg(QString::fromLatin1(inicio), TipoDeducaoReceita(QString::fromLatin1(inicio)));
    return tipo + QStringLiteral(" ELSE '99' END");
}

// The deductions of the entity's revenues ("9" + the revenue's account) at the
// levels 1 to 8; levels 1 to 4 are sent whatever their last digit. The type is
// that of the deduction's budget line (RO.CODRE), not of the schedule's code,
// which carries the account the deduction is taken from.
QString consultaDeducoes(const TContextoRodada& rod, QVariantList& p)
{
    const TFonteRecurso& f = rod.Politica().fonteRecurso;
    const QString tipo = casoTipoDeducao(QStringLiteral("RO.CODRE"));
    QStringList blocos;
    for (int k = 1; k <= 8; ++k) {
        const QString entidade = entidadeDaReceita(rod, p);
        blocos << QStringLiteral("SELECT RT.N%1 AS ESPRC_CODIGO, ").arg(k) + colunasFonte(f) + tipo
                      + QStringLiteral(" AS TOPR_CODIGO, ") + colunasIndicadorOutro(f)
                      + QStringLiteral("SUM(PR.TOTAL) AS VALOR FROM ") + previsaoPorFicha(rod)
                      + QStringLiteral("INNER JOIN RECTAB RT ON RT.PK_RECTAB = ")
                      + primeiraReceita(QStringLiteral("SUBSTRING(PR.CODRE FROM 2)"), QStringLiteral("PR"))
                      + QStringLiteral("LEFT JOIN RECORC RO ON RO.FICHA = PR.FICHARECORC AND RO.DB = PR.DB ")
                      + juncaoDestinacao(f) + QStringLiteral("LEFT JOIN RECTAB R2 ON R2.PK_RECTAB = ")
                      + primeiraReceita(QStringLiteral("RT.N%1").arg(k), QStringLiteral("RT"))
                      + QStringLiteral("WHERE PR.CODRE STARTING WITH '9' AND PR.CODRE NOT STARTING WITH '9999' "
                                       "AND %1 AND R2.CODRE_ORIGEM = R2.CODRE")
                            .arg(entidade)
                      + (k >= 5 ? condicaoNivel(k) : QString()) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8");
    }
    return blocos.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
}

Decimal decimalDaColuna(const TServicosEscrita& m, const char* campo)
{
    const QString t = texto(m, campo).trimmed();
    const std::optional<Decimal> d = Decimal::parse(t.isEmpty() ? QStringLiteral("0") : t);
    if (!d)
        throw ErroGeracao(QStringLiteral("Valor \"%1\" da previsão de receita não é um número válido.").arg(t));
    return *d;
}

// "#,##0.00" with the Brazilian separators, as the program shows amounts.
QString valorExibido(const Decimal& valor)
{
    const QString t = valor.toString(2);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    const QString semSinal = negativo ? t.mid(1) : t;
    const qsizetype ponto = semSinal.indexOf(QLatin1Char('.'));
    const QString inteiro = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(semSinal.left(ponto).toLongLong());
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + semSinal.mid(ponto + 1);
}

// The output rows by their key (every field but the amount), with the amounts so far.
class TLinhasPrevisao
{
public:
    TLinhasPrevisao(DataPacket& saida, QList<PacketField> leiaute) : m_saida(saida), m_leiaute(std::move(leiaute)) {}

    // Adds the amount to the row of the key; false when there is none yet.
    bool Somar(const TCamposLinha& chave, const Decimal& valor)
    {
        const auto it = m_linhas.find(ChaveDosCampos(m_leiaute, chave));
        if (it == m_linhas.end())
            return false;
        it->second += valor;
        Definir(m_saida, it->first, "PVRC_Valor", it->second.toString(2));
        return true;
    }

    void Incluir(const TCamposLinha& chave, const Decimal& valor)
    {
        const int r = m_saida.appendRow();
        DefinirCampos(m_saida, r, chave);
        Definir(m_saida, r, "PVRC_Valor", valor.toString(2));
        m_linhas.insert(ChaveDosCampos(m_leiaute, chave), {r, valor});
    }

private:
    DataPacket& m_saida;
    QList<PacketField> m_leiaute;
    QHash<QString, std::pair<int, Decimal>> m_linhas;
};

// The source of resources of the row in hand as the year writes it, under the file's names.
TCamposLinha fonteDaLinhaReceita(const TServicosEscrita& m, const char* destinacao)
{
    const TFonteRecurso& f = m.Politica().fonteRecurso;
    TCamposLinha c;
    if (f.indicadorUso)
        c.append({QStringLiteral("DRIDS_Codigo"), fonterecurso::Indicador(texto(m, "DRIDS_CODIGO"))});
    c.append({QStringLiteral("DRGRP_Codigo"), fonterecurso::Grupo(texto(m, "DRGRP_CODIGO"))});
    c.append({QStringLiteral("DRESP_Codigo"), fonterecurso::Especificacao(f, texto(m, "DRESP_CODIGO"))});
    c.append({QString::fromLatin1(destinacao), fonterecurso::Destinacao(f, texto(m, "DESTREC_CODIGO"))});
    return c;
}

// The fields but the amount of the row in hand, with the court code.
TCamposLinha chaveDaLinha(const TServicosEscrita& m, const QString& codigoTce)
{
    auto z = [&m](const char* campo, int largura) -> QString { return ZerosAEsquerda(texto(m, campo).trimmed(), largura); };
    TCamposLinha c = fonteDaLinhaReceita(m, "DESTREC_Codigo");
    c.append({QStringLiteral("TOPR_Codigo"), z("TOPR_CODIGO", 2)});
    c.append({QStringLiteral("ESPRC_Codigo"), codigoTce});
    c.append({QStringLiteral("PVRC_MesReferencia"), QStringLiteral("00")});
    // The description follows its destination, so it keys no row of its own.
    if (m.Politica().fonteRecurso.destinacaoOutro)
        c.append({QStringLiteral("DESTREC_OUTRO"), fonterecurso::DestinacaoOutro(texto(m, "DESTREC_OUTRO"))});
    c.append({QStringLiteral("PVRC_TipoPrevisao"), z("PVRC_TIPOPREVISAO", 1).left(1).toInt()});
    return c;
}

Decimal absoluto(const Decimal& d)
{
    return d.sign() < 0 ? -d : d;
}

} // namespace

const QList<PacketField>& LayoutPrevisaoReceita()
{
    static const QList<PacketField> campos = LayoutPrevisaoReceita(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutPrevisaoReceita(const TFonteRecurso& fonte)
{
    QList<PacketField> campos = fonterecurso::Campos(fonte, {.destinacao = "DESTREC_Codigo"});
    campos << PacketField{QStringLiteral("TOPR_Codigo"), PacketFieldType::String, 2}
           << PacketField{QStringLiteral("ESPRC_Codigo"), PacketFieldType::String, 23}
           << PacketField{QStringLiteral("PVRC_MesReferencia"), PacketFieldType::String, 2};
    if (fonte.destinacaoOutro)
        campos << CampoTexto("DESTREC_OUTRO", 60);
    campos << PacketField{QStringLiteral("PVRC_TipoPrevisao"), PacketFieldType::Integer} << CampoValor("PVRC_Valor");
    return campos;
}

QString TipoDeducaoReceita(const QString& contaDeducao)
{
    static const QHash<QString, QString> tipos
        = {{QStringLiteral("951"), QStringLiteral("01")}, {QStringLiteral("921"), QStringLiteral("02")},
           {QStringLiteral("961"), QStringLiteral("03")}, {QStringLiteral("931"), QStringLiteral("04")},
           {QStringLiteral("981"), QStringLiteral("05")}, {QStringLiteral("911"), QStringLiteral("10")},
           {QStringLiteral("912"), QStringLiteral("11")}, {QStringLiteral("919"), QStringLiteral("19")}};
    return tipos.value(contaDeducao.trimmed().left(3), QStringLiteral("99"));
}

TDescricaoArquivo DescricaoPrevisaoReceita(const TParametrosOrcamento& parametros)
{
    TDescricaoArquivo d;
    d.tag = QStringLiteral("PREVISAO_RECEITA");
    d.leiaute = [](const TContextoRodada&, const TPoliticaAno& p) { return LayoutPrevisaoReceita(p.fonteRecurso); };
    d.revisaLinhasGravadas = true;
    auto linhasDoArquivo = std::make_shared<std::optional<TLinhasPrevisao>>();
    d.antes = [linhasDoArquivo](const TContextoRodada& rod, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const QList<PacketField> leiaute = LayoutPrevisaoReceita(m.Politica().fonteRecurso);
        // Without the catalogue the codes go as formatted, unchecked.
        const QString tabela = m.TabelaEspecificacaoReceita();
        if (const auto erro = CarregarTabelaOuMotivo(m, tabela))
            RegistrarAchado(m, AchadosReceita(), QStringLiteral("PREVISAO_RECEITA.0000"),
                            QStringLiteral("Falha ao carregar/arquivo não encontrado: \"") + tabela
                                + QStringLiteral(".XML\", erro: \"") + *erro + QLatin1Char('"'),
                            0);
        m.AnalisarDeducoesReceita();
        if (rod.tipoCarga != TiposCarga::PecasPlanejamento)
            return TSeguimentoArquivo::Concluir;
        linhasDoArquivo->emplace(saida, leiaute);

        m.AnalisarTotalReceita();
        return TSeguimentoArquivo::Seguir;
    };
    // Without level 11: its code reaches the court's code of its level 10, where
    // its forecast would be added a second time.
    TConsultaArquivo receitas = ConsultaMontada(
        [parametros](const TContextoRodada& rod, const TContextoArquivo&, QVariantList& p) -> QString {
            return consultaReceitas(rod, parametros.previsaoSemNivelOnze ? 10 : 11, p);
        },
        false);
    receitas.aoAbrir = [parametros](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        if (m.Geral().Vazia())
            RegistrarAchadoDeTitulo(m, AchadosReceita(), QStringLiteral("PREVISAO_RECEITA.00001"),
                                    parametros.previsaoRedacaoCurta ? QStringLiteral("Previsão de Receit")
                                                                    : QStringLiteral("Previsão de Receita"),
                                    QStringLiteral("Previsão de Receita está sem lançamento e é necessário."), 0);
        return TSeguimentoArquivo::Seguir;
    };
    receitas.mapear = [parametros, linhasDoArquivo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m,
                                                    DataPacket&) {
        TLinhasPrevisao& linhas = **linhasDoArquivo;
        const QString codigo = m.LocalizarReceita(texto(m, "ESPRC_CODIGO"));
        if (!codigo.isEmpty()) {
            const Decimal valor = decimalDaColuna(m, "VALOR");
            const TCamposLinha chave = chaveDaLinha(m, codigo);
            if (!linhas.Somar(chave, absoluto(valor))) {
                const Decimal orcado = decimalDaColuna(m, "TOTOR");
                if (!codigo.startsWith(QLatin1Char('9')) && valor.rescaled(2) != orcado.rescaled(2))
                    RegistrarAchado(
                        m, AchadosReceita(), QStringLiteral("PREVISAO_RECEITA.00002"),
                        parametros.previsaoRedacaoCurta
                            ? QStringLiteral("Receitas orçamentárias lançadas no periodo esta divergentes com a receita.")
                            : QStringLiteral("Receitas orçamentárias lançadas no periodo está divergentes com a receita."),
                        m.Geral().RecNo(),
                        QStringLiteral("Receita = ") + codigo + QStringLiteral(" - PREV. RECEITA = ") + valorExibido(valor)
                            + QStringLiteral(" - RECEITA ORÇAM. = ") + valorExibido(orcado));
                linhas.Incluir(chave, absoluto(valor));
            }
        }
    };

    TConsultaArquivo deducoes = ConsultaMontada([](const TContextoRodada& rod, const TContextoArquivo&,
                                                   QVariantList& p) -> QString { return consultaDeducoes(rod, p); },
                                                false);
    deducoes.mapear = [linhasDoArquivo](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket&) {
        TLinhasPrevisao& linhas = **linhasDoArquivo;
        // A deduction is sent even when its code is not in the catalogue.
        const TCamposLinha chave = chaveDaLinha(m, m.LocalizarReceita(texto(m, "ESPRC_CODIGO")));
        const Decimal valor = absoluto(decimalDaColuna(m, "VALOR"));
        if (!linhas.Somar(chave, valor))
            linhas.Incluir(chave, valor);
    };
    d.consultas = {receitas, deducoes};
    return d;
}

// ---- LRF_META_ARRECADACAO ---------------------------------------------------------

namespace {

// The ten levels of a code laid out as dddd.dd.d.d.dd.dd.dd: the prefix length
// and the last group of the level (start from 1, length), none for level 1. A
// level is sent when its last group is not all zeros and the code reaches it.
struct TNivelLrf
{
    int prefixo, inicio, tamanho;
};
const TNivelLrf NiveisLrf[]
    = {{1, 0, 0}, {2, 2, 1}, {3, 3, 1}, {4, 4, 1}, {7, 6, 2}, {9, 9, 1}, {11, 11, 1}, {14, 13, 2}, {17, 16, 2}, {20, 19, 2}};

QString condicaoNivelLrf(int nivel, const QString& codigo)
{
    const TNivelLrf n = NiveisLrf[nivel - 1];
    QString c = QStringLiteral(" AND CHAR_LENGTH(%1) >= %2").arg(codigo).arg(n.prefixo);
    if (n.tamanho > 0)
        c += QStringLiteral(" AND SUBSTRING(%1 FROM %2 FOR %3) <> '%4'")
                 .arg(codigo)
                 .arg(n.inicio)
                 .arg(n.tamanho)
                 .arg(QString(n.tamanho, QLatin1Char('0')));
    return c;
}

// The months of each bimester in the forecast's columns.
const char* const MesesBimestre[6][2] = {{"VJANEIRO", "VFEVEREIRO"}, {"VMARCO", "VABRIL"},      {"VMAIO", "VJUNHO"},
                                         {"VJULHO", "VAGOSTO"},      {"VSETEMBRO", "VOUTUBRO"}, {"VNOVEMBRO", "VDEZEMBRO"}};

// The six bimesters as rows (N, BIMESTRE "01".."06"), for a block that pairs its
// rows with each of them (CROSS JOIN): one block per level, not one per level and
// bimester (a union of those made texts of 37 KB the engine took longer to prepare
// than to run).
QString bimestresComoLinhas()
{
    QStringList bimestres;
    for (int b = 1; b <= 6; ++b)
        bimestres << QStringLiteral("SELECT %1 AS N, CAST('0%1' AS VARCHAR(2)) AS BIMESTRE FROM RDB$DATABASE").arg(b);
    return QStringLiteral("(") + bimestres.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") BM");
}

// The bimester's first (`mes` 0) or second month of the forecast row A, by BM.N.
QString mesDoBimestre(int mes)
{
    QString caso = QStringLiteral("CASE BM.N");
    for (int b = 0; b < 6; ++b)
        caso += QStringLiteral(" WHEN %1 THEN A.%2").arg(b + 1).arg(QString::fromLatin1(MesesBimestre[b][mes]));
    return caso + QStringLiteral(" END");
}

// The entity's forecast revenues at the levels de..ate, bimester by bimester.
// A month without any value counts as zero, so that the other month of the
// bimester still adds up; SEM_PREVISAO tells a bimester without any forecast.
QString passeReceitas(const TContextoRodada& rod, const TContextoArquivo& arq, int de, int ate,
                      const TParametrosOrcamento& par, QVariantList& p)
{
    const TFonteRecurso& f = rod.Politica().fonteRecurso;
    const QString codigo = QStringLiteral("COALESCE(RT.CODRE_ORIGEM, A.CODRE)");
    // The use indicator, in the years that write it or group by it, as the last of the grouped columns.
    const bool porIndicador = f.indicadorUso || par.metaPorIndicadorUso;
    const QString indicador = porIndicador ? QStringLiteral("RO.FONINDUSO AS DRIDS_CODIGO, ") : QString();
    const QString primeiro = QStringLiteral("SUM(") + mesDoBimestre(0) + QLatin1Char(')'),
                  segundo = QStringLiteral("SUM(") + mesDoBimestre(1) + QLatin1Char(')');
    QStringList blocos;
    for (int nivel = de; nivel <= ate; ++nivel) {
        const QString entidade = entidadeDaReceita(rod, p);
        blocos << QStringLiteral("SELECT RO.FONGRUPO AS DRGRP_CODIGO, ")
                      + fonterecurso::SqlEspecificacao(f, QStringLiteral("RO.FONCODIGO"))
                      + QStringLiteral(" AS DRESP_CODIGO, ") + fonterecurso::SqlDestinacao(f, QStringLiteral("RO.FONRO"))
                      + QStringLiteral(" AS DESTREC_CODIGO, SUBSTRING(%1 FROM 1 FOR %2) AS ESPRC_CODIGO, BM.BIMESTRE, ")
                            .arg(codigo)
                            .arg(NiveisLrf[nivel - 1].prefixo)
                      + indicador
                      + QStringLiteral("COALESCE(%1, 0) + COALESCE(%2, 0) AS VALOR, "
                                       "CASE WHEN %1 IS NULL AND %2 IS NULL THEN 1 ELSE 0 END "
                                       "AS SEM_PREVISAO FROM PREREC A INNER JOIN RECTAB RT ON RT.PK_RECTAB = ")
                            .arg(primeiro, segundo)
                      + primeiraReceita(QStringLiteral("A.CODRE"), QStringLiteral("A"))
                      + QStringLiteral("LEFT JOIN RECORC RO ON RO.FICHA = A.FICHARECORC AND RO.DB = A.DB CROSS JOIN ")
                      + bimestresComoLinhas() + QStringLiteral(" WHERE A.CODRE NOT STARTING WITH '9' AND ") + entidade
                      + condicaoNivelLrf(nivel, codigo) + arq.filtro + rod.FiltraDB(QStringLiteral("A"))
                      + (porIndicador ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6")
                                      : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5"));
    }
    return blocos.join(QStringLiteral(" UNION ALL "))
           + (porIndicador ? QStringLiteral(" ORDER BY 4, 5, 6, 1, 2, 3") : QStringLiteral(" ORDER BY 4, 5, 1, 2, 3"));
}

// The entity's deductions at the levels de..ate: the deduction lines of the
// partition with their court code and type, the forecasts of the line of their
// own type (of any type, `metaDeducaoSoPorFichaDeduz`); the destination of
// resources of the forecast's revenue line (of the deduction's own line,
// `metaDestinacaoDaDeducao`). One block per level gives its six bimesters, the
// lines joined once and paired with them (bimestresComoLinhas).
QString passeDeducoes(const TContextoRodada& rod, int de, int ate, const TParametrosOrcamento& par, QVariantList& p)
{
    const TFonteRecurso& f = rod.Politica().fonteRecurso;
    const QString destinacao = par.metaDestinacaoDaDeducao ? QStringLiteral("RO") : QStringLiteral("X");
    // The use indicator of the forecast's revenue line, in the years that write it or group by it.
    const bool porIndicador = f.indicadorUso || par.metaPorIndicadorUso;
    const QString indicador = porIndicador ? QStringLiteral("X.FONINDUSO AS DRIDS_CODIGO, ") : QString();
    QStringList meses, valores;
    for (int b = 0; b < 6; ++b) {
        const QString primeiro = QString::fromLatin1(MesesBimestre[b][0]), segundo = QString::fromLatin1(MesesBimestre[b][1]);
        meses << QStringLiteral("P.") + primeiro << QStringLiteral("P.") + segundo;
        valores << QStringLiteral("WHEN %1 THEN COALESCE(A.%2, 0) + COALESCE(A.%3, 0)").arg(b + 1).arg(primeiro, segundo);
    }
    QStringList blocos;
    for (int nivel = de; nivel <= ate; ++nivel) {
        p << rod.codigoDeducao1;
        const QString entidade = entidadeDaReceita(rod, p);
        blocos << QStringLiteral("SELECT X.FONGRUPO AS DRGRP_CODIGO, ")
                      + fonterecurso::SqlEspecificacao(f, QStringLiteral("X.FONCODIGO")) + QStringLiteral(" AS DRESP_CODIGO, ")
                      + fonterecurso::SqlDestinacao(f, destinacao + QStringLiteral(".FONRO"))
                      + QStringLiteral(" AS DESTREC_CODIGO, "
                                       "RD.TOPR_CODIGO, SUBSTRING(RD.COD_TCE FROM 1 FOR %1) AS ESPRC_CODIGO, BM.BIMESTRE, ")
                            .arg(NiveisLrf[nivel - 1].prefixo)
                      + indicador + QStringLiteral("SUM(CASE BM.N ") + valores.join(QLatin1Char(' '))
                      + QStringLiteral(" END) AS VALOR FROM (SELECT DISTINCT D.DB, D.FICHA, D.COD_TCE, ")
                      + casoTipoDeducao(QStringLiteral("D.CODRE_REF"))
                      + QStringLiteral(" AS TOPR_CODIGO FROM RECORC_DEDUCOES D WHERE D.CODRE_REF STARTING WITH ?")
                      + rod.FiltraDB(QStringLiteral("D"))
                      + QStringLiteral(") RD INNER JOIN RECORC RO ON RO.FICHA = RD.FICHA AND RO.DB = RD.DB "
                                       "LEFT JOIN (SELECT P.DB, P.FICHADEDUZ, P.FICHARECORC, ")
                      + meses.join(QStringLiteral(", ")) + QStringLiteral(", ") + casoTipoDeducao(QStringLiteral("Y.CODRE"))
                      + QStringLiteral(" AS TOPR_CODIGO2 FROM PREREC P LEFT JOIN RECORC Y ON Y.FICHA = P.FICHARECORC "
                                       "AND Y.DB = P.DB WHERE 1 = 1")
                      + rod.FiltraDB(QStringLiteral("P")) + QStringLiteral(") A ON A.FICHADEDUZ = RD.FICHA AND ")
                      + (par.metaDeducaoSoPorFichaDeduz ? QString() : QStringLiteral("A.TOPR_CODIGO2 = RD.TOPR_CODIGO AND "))
                      + QStringLiteral("A.DB = RD.DB "
                                       "LEFT JOIN RECORC X ON X.FICHA = A.FICHARECORC AND X.DB = A.DB CROSS JOIN ")
                      + bimestresComoLinhas() + QStringLiteral(" WHERE ") + entidade
                      + condicaoNivelLrf(nivel, QStringLiteral("RD.COD_TCE"))
                      + (porIndicador ? QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7")
                                      : QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6"));
    }
    return blocos.join(QStringLiteral(" UNION ALL "))
           + (porIndicador ? QStringLiteral(" ORDER BY 4, 5, 7, 1, 2, 3, 6") : QStringLiteral(" ORDER BY 4, 5, 1, 2, 3, 6"));
}

} // namespace

const QList<PacketField>& LayoutLrfMetaArrecadacao()
{
    static const QList<PacketField> campos = LayoutLrfMetaArrecadacao(TFonteRecurso{});
    return campos;
}

QList<PacketField> LayoutLrfMetaArrecadacao(const TFonteRecurso& fonte)
{
    QList<PacketField> campos = {{QStringLiteral("ESPRC_Codigo"), PacketFieldType::String, 23},
                                 {QStringLiteral("TOPR_Codigo"), PacketFieldType::String, 2},
                                 {QStringLiteral("PVRC_MesReferencia"), PacketFieldType::String, 2}};
    campos << fonterecurso::Campos(fonte)
           << PacketField{QStringLiteral("LRFMA_BimestreReferencia"), PacketFieldType::Integer} << CampoValor("LRFMA_Valor");
    return campos;
}

TDescricaoArquivo DescricaoLrfMetaArrecadacao(const TContextoRodada& rodada, const TParametrosOrcamento& parametros)
{
    TDescricaoArquivo d;
    d.tag = QStringLiteral("LRF_META_ARRECADACAO");
    // The file is written whole when it is saved.
    d.revisaLinhasGravadas = true;
    d.leiaute = [](const TContextoRodada&, const TPoliticaAno& p) { return LayoutLrfMetaArrecadacao(p.fonteRecurso); };
    // The revenue targets go with January's load; the deductions every month.
    const bool janeiro = rodada.mesTexto.trimmed() == QLatin1String("01");
    d.antes = [janeiro](const TContextoRodada&, TContextoArquivo& arq, TServicosEscrita& m, DataPacket&) {
        const QString tabela = m.TabelaEspecificacaoReceita();
        if (const auto erro = CarregarTabelaOuMotivo(m, tabela))
            RegistrarAchado(m, AchadosReceita(), QStringLiteral("LRF_META_ARRECADACAO.0000"),
                            QStringLiteral("Falha ao carregar/arquivo não encontrado: \"") + tabela
                                + QStringLiteral(".XML\", erro: \"") + *erro + QLatin1Char('"'),
                            0);
        arq.filtro = janeiro ? QString() : QStringLiteral(" AND A.CODRE = '-1' ");
        return TSeguimentoArquivo::Seguir;
    };
    const QString mesReceitas = janeiro ? QStringLiteral("00") : rodada.mesTexto.trimmed();

    struct TPasse
    {
        bool deducoes;
        int de, ate;
    };
    // The passes in their order: the revenues of the prefixes up to 11
    // characters, then of 14 to 20; the deductions in three passes or in two
    // (prefixes up to 9 characters, then 11 to 20).
    const QList<TPasse> passes = parametros.metaDeducoesEmDuasConsultas
                                     ? QList<TPasse>{{false, 1, 7}, {false, 8, 10}, {true, 1, 6}, {true, 7, 10}}
                                     : QList<TPasse>{{false, 1, 7}, {false, 8, 10}, {true, 1, 4}, {true, 5, 8}, {true, 9, 10}};
    for (const TPasse& passe : passes) {
        // No revenue row can match outside January: its passes are not read.
        if (!passe.deducoes && !janeiro)
            continue;
        TConsultaArquivo q = ConsultaMontada(
            [passe, parametros](const TContextoRodada& rod, const TContextoArquivo& arq, QVariantList& p) -> QString {
                return passe.deducoes ? passeDeducoes(rod, passe.de, passe.ate, parametros, p)
                                      : passeReceitas(rod, arq, passe.de, passe.ate, parametros, p);
            },
            false);
        const bool primeiro = !passe.deducoes && passe.de == 1;
        q.mapear = [passe, primeiro, parametros, mesReceitas](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m,
                                                              DataPacket& saida) {
            auto z = [&m](const char* campo, int largura) -> QString {
                return ZerosAEsquerda(texto(m, campo).trimmed(), largura);
            };
            const QString codigo = m.LocalizarReceita(texto(m, "ESPRC_CODIGO"));
            Decimal valor = decimalDaColuna(m, "VALOR");
            if (primeiro && valor.sign() < 0)
                RegistrarAchado(
                    m, AchadosReceita(), QStringLiteral("LRF_META_ARRECADACAO.00001"),
                    QStringLiteral("Previsão de Receita no cronograma com montante negativo."), m.Geral().RecNo(),
                    QStringLiteral("Verifique a previsão da categoria: ") + codigo
                        + (parametros.metaAvisoSemValor ? QString() : QStringLiteral(" Valor: ") + valor.toString(2)));
            if (!primeiro || parametros.metaNegativaAbsoluta)
                valor = absoluto(valor);
            // A revenue bimester whose months hold no forecast at all, where the year writes it.
            const bool semPrevisao = !passe.deducoes && parametros.metaBimestreSemPrevisaoEnviado
                                     && texto(m, "SEM_PREVISAO").trimmed() == QLatin1String("1");
            if (valor.sign() != 0 || parametros.metaBimestreZeroEnviado || semPrevisao) {
                const int r = saida.appendRow();
                Definir(saida, r, "ESPRC_Codigo", codigo);
                Definir(saida, r, "TOPR_Codigo", passe.deducoes ? z("TOPR_CODIGO", 2) : QStringLiteral("00"));
                Definir(saida, r, "PVRC_MesReferencia", passe.deducoes ? QStringLiteral("00") : mesReceitas);
                DefinirCampos(saida, r, fonteDaLinhaReceita(m, "DESTREC_CODIGO"));
                Definir(saida, r, "LRFMA_BimestreReferencia", texto(m, "BIMESTRE").trimmed().toInt());
                Definir(saida, r, "LRFMA_Valor", valor.toString(2));
            }
        };
        d.consultas << q;
    }
    return d;
}

void RegistrarEscritoresReceita(TRegistroEscritores& registro, const TParametrosOrcamento& parametros)
{
    registro.Registrar(QStringLiteral("PREVISAO_RECEITA"),
                       [parametros](TServicosEscrita&) { return DescricaoPrevisaoReceita(parametros); });
    registro.Registrar(QStringLiteral("LRF_META_ARRECADACAO"),
                       [parametros](TServicosEscrita& m) { return DescricaoLrfMetaArrecadacao(m.Rodada(), parametros); });
}
