#pragma once
// The general query of the file in hand: every row of the writer's SQL, held
// in memory, read forward, with the entity filter applied on our side.
#include "generation/framework/basegeracao.h"

class TConsultaGeral {
public:
    void Carregar(TResultadoConsulta resultado);
    void Fechar();

    // Keeps only the rows whose EMPRESA equals the entity (numbers compared as
    // numbers). The query must return a column EMPRESA.
    void FiltrarEntidade(const QString& entidade);
    void DesligarFiltro();

    bool Eof() const { return m_posicao >= m_visiveis.size(); }
    void Proximo() { if (!Eof()) ++m_posicao; }
    void Primeiro() { m_posicao = 0; }
    int RecordCount() const { return int(m_visiveis.size()); }
    // Number of the current row, from 1 (0 when there is none).
    int RecNo() const { return Eof() ? 0 : int(m_posicao) + 1; }

    bool PossuiCampo(const QString& campo) const { return m_resultado.Indice(campo) >= 0; }
    // Value of a field of the current row; an unknown field raises.
    QVariant Valor(const QString& campo) const;
    // The same as text (TextoDoValor).
    QString Texto(const QString& campo) const;

    const TResultadoConsulta& Resultado() const { return m_resultado; }

private:
    TResultadoConsulta m_resultado;
    QList<int> m_visiveis;
    qsizetype m_posicao = 0;
};
