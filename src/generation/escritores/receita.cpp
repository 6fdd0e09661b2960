#include "generation/escritores/receita.h"

#include "generation/escritores/comum.h"
#include "generation/escritores/orcamento.h"

#include "app/shared/funcoes.h"
#include "generation/errogeracao.h"
#include "generation/framework/formatacao.h"
#include "generation/framework/tipocarga.h"
#include "platform/decimal.h"

#include <QHash>
#include <QLocale>

namespace {

// Where the last group of a level code lies (dddd.dd.d.d.dd.dd.dd.dd): start
// (from 1) and length, for the levels 4 to 11; a level is reached when that
// group is not all zeros.
struct TGrupoNivel {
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

// The forecast rows once per budget line and account: a line's budgeted total
// joined to them is then counted once, however many schedule rows it has.
QString previsaoPorFicha(TDmArqs& m)
{
    return QStringLiteral("(SELECT P.DB, P.CODRE, P.FICHARECORC, SUM(P.TOTAL) AS TOTAL FROM PREREC P")
           + m.FiltraDB(QStringLiteral("P"), QStringLiteral("WHERE"))
           + QStringLiteral(" GROUP BY P.DB, P.CODRE, P.FICHARECORC) PR ");
}

QString colunasFonte()
{
    return QStringLiteral("RO.FONGRUPO AS DRGRP_CODIGO, LPAD(COALESCE(RO.FONCODIGO, '0'), 3, '0') AS DRESP_CODIGO, "
                          "LPAD(COALESCE(RO.FONRO, '0'), 7, '0') AS DESTREC_CODIGO, '1' AS PVRC_TIPOPREVISAO, ");
}

// The budgeted revenues of the entity at each of the eleven levels.
QString consultaReceitas(TDmArqs& m, QVariantList& p)
{
    QStringList blocos;
    for (int k = 1; k <= 11; ++k) {
        p << m.Entidade_.trimmed().toLongLong();
        blocos << QStringLiteral("SELECT RT.N%1 AS ESPRC_CODIGO, ").arg(k) + colunasFonte()
                      + QStringLiteral("'00' AS TOPR_CODIGO, RO.FONINDUSO, SUM(PR.TOTAL) AS VALOR, SUM(RO.TOTOR) AS TOTOR FROM ")
                      + previsaoPorFicha(m)
                      + QStringLiteral("INNER JOIN RECTAB RT ON RT.CODRE = PR.CODRE AND RT.DB = PR.DB "
                                       "LEFT JOIN RECORC RO ON RO.CODRE = RT.CODRE AND RO.FICHA = PR.FICHARECORC "
                                       "AND RO.DB = PR.DB "
                                       "LEFT JOIN RECTAB R2 ON R2.CODRE = RT.N%1 AND R2.DB = RT.DB "
                                       "WHERE RO.CODRE NOT STARTING WITH '9' AND RO.EMPRESA = ? "
                                       "AND R2.CODRE_ORIGEM = R2.CODRE")
                            .arg(k)
                      + (k >= 4 ? condicaoNivel(k) : QString()) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7");
    }
    return blocos.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5");
}

// The deductions of the entity's revenues ("9" + the revenue's account) at the
// levels 1 to 8; levels 1 to 4 are sent whatever their last digit.
QString consultaDeducoes(TDmArqs& m, QVariantList& p)
{
    QString tipo = QStringLiteral("CASE SUBSTRING(PR.CODRE FROM 1 FOR 3)");
    for (const char* inicio : {"951", "921", "961", "931", "981", "911", "912", "919"})
        tipo += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromLatin1(inicio), TipoDeducaoReceita(QString::fromLatin1(inicio)));
    tipo += QStringLiteral(" ELSE '99' END");
    QStringList blocos;
    for (int k = 1; k <= 8; ++k) {
        p << m.Entidade_.trimmed().toLongLong();
        blocos << QStringLiteral("SELECT RT.N%1 AS ESPRC_CODIGO, ").arg(k) + colunasFonte() + tipo
                      + QStringLiteral(" AS TOPR_CODIGO, RO.FONINDUSO, SUM(PR.TOTAL) AS VALOR FROM ") + previsaoPorFicha(m)
                      + QStringLiteral("INNER JOIN RECTAB RT ON '9' || RT.CODRE = PR.CODRE AND RT.DB = PR.DB "
                                       "LEFT JOIN RECORC RO ON RO.FICHA = PR.FICHARECORC AND RO.DB = PR.DB "
                                       "LEFT JOIN RECTAB R2 ON R2.CODRE = RT.N%1 AND R2.DB = RT.DB "
                                       "WHERE PR.CODRE STARTING WITH '9' AND PR.CODRE NOT STARTING WITH '9999' "
                                       "AND RO.EMPRESA = ? AND R2.CODRE_ORIGEM = R2.CODRE")
                            .arg(k)
                      + (k >= 5 ? condicaoNivel(k) : QString()) + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7");
    }
    return blocos.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6");
}

Decimal decimalDaColuna(const TDmArqs& m, const char* campo)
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

// The output rows by their key (fields 1 to 7), with the amounts so far.
class TLinhasPrevisao {
public:
    explicit TLinhasPrevisao(DataPacket& saida) : m_saida(saida) {}

    // Adds the amount to the row of the key; false when there is none yet.
    bool Somar(const QStringList& chave, const Decimal& valor)
    {
        const auto it = m_linhas.find(chave.join(QChar(0x1f)));
        if (it == m_linhas.end())
            return false;
        it->second += valor;
        m_saida.setValue(it->first, 7, it->second.toString(2));
        return true;
    }

    void Incluir(const QStringList& chave, const Decimal& valor)
    {
        const int r = m_saida.appendRow();
        for (int i = 0; i < chave.size(); ++i)
            m_saida.setValue(r, i, i == 6 ? QVariant(chave.at(i).toInt()) : QVariant(chave.at(i)));
        m_saida.setValue(r, 7, valor.toString(2));
        m_linhas.insert(chave.join(QChar(0x1f)), {r, valor});
    }

private:
    DataPacket& m_saida;
    QHash<QString, std::pair<int, Decimal>> m_linhas;
};

// Fields 1 to 7 of the row in hand, in packet order, with the court code.
QStringList chaveDaLinha(const TDmArqs& m, const QString& codigoTce)
{
    auto z = [&m](const char* campo, int largura) -> QString {
        return formatado(QStringLiteral("S"), ZerosAEsquerda(texto(m, campo).trimmed(), largura), largura);
    };
    return {z("DRGRP_CODIGO", 1), z("DRESP_CODIGO", 3), z("DESTREC_CODIGO", 7), z("TOPR_CODIGO", 2),
            codigoTce,           QStringLiteral("00"),  z("PVRC_TIPOPREVISAO", 1)};
}

Decimal absoluto(const Decimal& d)
{
    return d.sign() < 0 ? -d : d;
}

} // namespace

const QList<PacketField>& LayoutPrevisaoReceita()
{
    static const QList<PacketField> campos = {{QStringLiteral("DRGRP_Codigo"), PacketFieldType::String, 1},
                                              {QStringLiteral("DRESP_Codigo"), PacketFieldType::String, 3},
                                              {QStringLiteral("DESTREC_Codigo"), PacketFieldType::String, 7},
                                              {QStringLiteral("TOPR_Codigo"), PacketFieldType::String, 2},
                                              {QStringLiteral("ESPRC_Codigo"), PacketFieldType::String, 23},
                                              {QStringLiteral("PVRC_MesReferencia"), PacketFieldType::String, 2},
                                              {QStringLiteral("PVRC_TipoPrevisao"), PacketFieldType::Integer},
                                              {QStringLiteral("PVRC_Valor"), PacketFieldType::String, 17}};
    return campos;
}

QString TipoDeducaoReceita(const QString& contaDeducao)
{
    static const QHash<QString, QString> tipos = {
        {QStringLiteral("951"), QStringLiteral("01")}, {QStringLiteral("921"), QStringLiteral("02")},
        {QStringLiteral("961"), QStringLiteral("03")}, {QStringLiteral("931"), QStringLiteral("04")},
        {QStringLiteral("981"), QStringLiteral("05")}, {QStringLiteral("911"), QStringLiteral("10")},
        {QStringLiteral("912"), QStringLiteral("11")}, {QStringLiteral("919"), QStringLiteral("19")}};
    return tipos.value(contaDeducao.trimmed().left(3), QStringLiteral("99"));
}

void GerarPrevisaoReceita(TDmArqs& m)
{
    m.ArqXML = QStringLiteral("PREVISAO_RECEITA.XML");
    m.VarChavePrimaria.clear();
    if (!m.PrepararArquivo(QStringLiteral("PREVISAO_RECEITA")))
        return;
    DataPacket saida(LayoutPrevisaoReceita());
    // Without the catalogue the codes go as formatted, unchecked.
    const QString tabela = m.TabelaEspecificacaoReceita();
    if (const auto erro = CarregarTabelaOuMotivo(m, tabela, m.CdsVer))
        RegistrarAchadoOrcamento(m, QStringLiteral("PREVISAO_RECEITA.0000"),
                                 QStringLiteral("Falha ao carregar/arquivo não encontrado: \"") + tabela
                                     + QStringLiteral(".XML\", erro: \"") + *erro + QLatin1Char('"'),
                                 0);
    m.AnalisarDeducoesReceita();
    if (m.TipoArq_ != TiposCarga::PecasPlanejamento) {
        m.FinalizarArquivo(0, saida);
        return;
    }
    TLinhasPrevisao linhas(saida);

    QVariantList p;
    m.AnalisarTotalReceita();
    const QString receitas = consultaReceitas(m, p);
    m.AbrirConsultaGeral(receitas, false, p);
    if (m.CdsGeral.RecordCount() == 0)
        RegistrarAchadoOrcamento(m, QStringLiteral("PREVISAO_RECEITA.00001"),
                                 QStringLiteral("Previsão de Receita está sem lançamento e é necessário."), 0);
    while (!m.CdsGeral.Eof()) {
        const QString codigo = m.LocalizarReceita(texto(m, "ESPRC_CODIGO"));
        if (!codigo.isEmpty()) {
            const Decimal valor = decimalDaColuna(m, "VALOR");
            const QStringList chave = chaveDaLinha(m, codigo);
            if (!linhas.Somar(chave, absoluto(valor))) {
                const Decimal orcado = decimalDaColuna(m, "TOTOR");
                if (!codigo.startsWith(QLatin1Char('9')) && valor.rescaled(2) != orcado.rescaled(2))
                    RegistrarAchadoOrcamento(
                        m, QStringLiteral("PREVISAO_RECEITA.00002"),
                        QStringLiteral("Receitas orçamentárias lançadas no periodo está divergentes com a receita."),
                        m.CdsGeral.RecNo(),
                        QStringLiteral("Receita = ") + codigo + QStringLiteral(" - PREV. RECEITA = ") + valorExibido(valor)
                            + QStringLiteral(" - RECEITA ORÇAM. = ") + valorExibido(orcado));
                linhas.Incluir(chave, absoluto(valor));
            }
        }
        m.ProximoRegistro();
    }

    p.clear();
    const QString deducoes = consultaDeducoes(m, p);
    m.AbrirConsultaGeral(deducoes, false, p);
    while (!m.CdsGeral.Eof()) {
        // A deduction is sent even when its code is not in the catalogue.
        const QStringList chave = chaveDaLinha(m, m.LocalizarReceita(texto(m, "ESPRC_CODIGO")));
        const Decimal valor = absoluto(decimalDaColuna(m, "VALOR"));
        if (!linhas.Somar(chave, valor))
            linhas.Incluir(chave, valor);
        m.ProximoRegistro();
    }
    m.FinalizarArquivo(saida.rowCount(), saida);
}
