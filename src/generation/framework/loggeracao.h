#pragma once
// The run log: one record per finding of a generation run. Rebuilt empty at the
// start of every run; shown on the form's error tab and printed from there.
#include <QList>
#include <QString>

struct TRegistroLog
{
    QString erro;      // check code ("ORGAO.00003", "VALIDA_CHAVE.00001")
    QString descricao; // short title of the check
    QString tipo;      // "E" error, "A" warning
    QString Arquivo;   // tag of the file being written
    int linha = 0;     // row of the general query, 0 for the file as a whole
    QString problema;
    QString solucao;
};

class TLogGeracao
{
public:
    void Recriar() { m_registros.clear(); }
    void Adicionar(const TRegistroLog& registro) { m_registros.append(registro); }
    const QList<TRegistroLog>& Registros() const { return m_registros; }
    int Quantidade() const { return int(m_registros.size()); }

    // The log as a UTF-8 JSON array of records (field names as above), for the
    // headless run and its tests. Raises ErroGeracao when it cannot be written.
    void Salvar(const QString& caminho) const;

private:
    QList<TRegistroLog> m_registros;
};
