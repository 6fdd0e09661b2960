#pragma once
// A table read from a data-packet file for the checks of a run: one of the
// court's reference tables of the court program's folder (banks, municipalities,
// the revenue catalogue, ...) or a file already written to the run's folder
// (a parent file). Closed until loaded; a writer may narrow it with a filter.
#include "app/packet/datapacket.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TTabelaReferencia
{
public:
    bool Aberta() const { return m_aberta; }
    // The table name given to the last load and the file it came from.
    const QString& Nome() const { return m_nome; }
    const QString& Arquivo() const { return m_arquivo; }
    const DataPacket& Dados() const { return m_dados; }

    void Fechar();
    void Abrir(const QString& nome, const QString& arquivo, DataPacket dados);

    // Rows a writer wants to see; the filter is cleared by every load and when a
    // file is finished.
    void Filtrar(std::function<bool(const DataPacket&, int linha)> filtro) { m_filtro = std::move(filtro); }
    void DesligarFiltro() { m_filtro = nullptr; }
    bool Filtrada() const { return bool(m_filtro); }

    bool PossuiCampo(const QString& campo) const { return m_dados.fieldIndex(campo) >= 0; }
    // The first visible row whose fields hold exactly the texts, position by
    // position (case-sensitive; a field with no value holds an empty text);
    // -1 when none. A field the table lacks raises ErroGeracao.
    int Localizar(const QStringList& campos, const QStringList& valores) const;
    // The text of a field of a row (an empty text when it has no value).
    QString Texto(int linha, const QString& campo) const;

private:
    bool visivel(int linha) const { return !m_filtro || m_filtro(m_dados, linha); }

    bool m_aberta = false;
    QString m_nome;
    QString m_arquivo;
    DataPacket m_dados;
    std::function<bool(const DataPacket&, int)> m_filtro;
};

// The file `nome` in `pasta`, its letter case as found on disk: the court's
// folder comes from Windows, where "banco.xml" and "BANCO.XML" are one file.
// An exact match wins; else the first match in name order; empty when none.
// `pasta` may end with "/" or "\".
QString LocalizarArquivoSemCaixa(const QString& pasta, const QString& nome);

// Runs `carregar`, the load of a court reference table into `destino`. When it
// raises, either the error goes on and ends the run (`encerraRodada`), or
// `destino` is left closed and the error's text is returned for the caller's own
// warning; nothing when the table was loaded.
std::optional<QString> CarregarReferenciaOuMotivo(const std::function<void()>& carregar, TTabelaReferencia& destino,
                                                  bool encerraRodada);

// Names of the court's reference tables (files "<name>.xml" of the court
// program's folder). The revenue catalogue and the fund-source list carry
// the year of the tables the layout reads (TDmArqs::AnoTabelasReferencia), and
// the titles their findings name them by.
namespace TabelasAplic {
inline const QString Banco = QStringLiteral("banco");
inline const QString Municipio = QStringLiteral("MUNICIPIO");
inline const QString CargoFuncaoPessoal = QStringLiteral("CARGO_FUNCAO_PESSOAL");
inline const QString SubelementoDespesa = QStringLiteral("SUBELEMENTO_DESPESA");
inline const QString ProcLicitTipoDocumento = QStringLiteral("PROC_LICIT_TIPO_DOCUMENTO");
inline QString EspecificacaoReceita(int ano)
{
    return QStringLiteral("ESPECIFICACAO_RECEITA_%1").arg(ano);
}
inline QString TituloEspecificacaoReceita(int ano)
{
    return QStringLiteral("Tabela de Especificação Receitas %1").arg(ano);
}
inline QString Elenco(int ano)
{
    return QStringLiteral("ELENCO_ZIDUZE_ZOVEV_%1").arg(ano);
}
inline QString TituloElenco(int ano)
{
    return QStringLiteral("Tabela de Dadire TCE-MT %1").arg(ano);
}
} // namespace TabelasAplic
