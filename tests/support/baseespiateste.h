/*
 * Wraps another database object and passes every call on to it, first noting the SQL text of the
 * calls that carry one. The method called decides the list: the query and cursor methods fill
 * leituras, the executing ones fill escritas, and both add to ordem. Consultar A, Executar B and
 * Percorrer C leave A, C in leituras, B in escritas and A, B, C in ordem. Parameter values are not
 * kept, and nothing here clears the lists between steps.
 */
#pragma once
// A run's database with the statements it is sent written down, in order: the reads
// (Consultar and Percorrer) and the writes apart, each as its text. Everything else is
// the real base's own.
#include "generation/framework/basegeracao.h"

#include <QString>
#include <QStringList>

namespace fbtest {

class TBaseEspia final : public IBaseGeracao
{
public:
    // Only a reference is held, so the wrapped base must outlive this object.
    explicit TBaseEspia(IBaseGeracao& base) : m_base(base) {}

    QStringList leituras; // SELECTs, as sent
    QStringList escritas; // every other statement, as sent
    QStringList ordem;    // both, in the order sent

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        // Noted before the call goes on, here and in the other methods, so a statement that fails
        // with an exception is still listed.
        leituras << sql;
        ordem << sql;
        return m_base.Consultar(sql, parametros);
    }
    std::unique_ptr<ICursorConsulta> Percorrer(const QString& sql, const QVariantList& parametros = {}) override
    {
        leituras << sql;
        ordem << sql;
        return m_base.Percorrer(sql, parametros);
    }
    std::unique_ptr<ICursorConsulta> PercorrerTextosEmWin1252(const QString& sql, const QVariantList& parametros,
                                                              const QList<int>& emWin1252) override
    {
        // One entry per call, however the wrapped base runs it: calls it makes on itself do not
        // come back through this object.
        leituras << sql;
        ordem << sql;
        return m_base.PercorrerTextosEmWin1252(sql, parametros, emWin1252);
    }
    void Executar(const QString& sql, const QVariantList& parametros = {}) override
    {
        escritas << sql;
        ordem << sql;
        m_base.Executar(sql, parametros);
    }
    std::optional<qint64> ExecutarContando(const QString& sql, const QVariantList& parametros = {}) override
    {
        escritas << sql;
        ordem << sql;
        return m_base.ExecutarContando(sql, parametros);
    }
    std::optional<bool> ExecutarProvisorio(const std::function<bool()>& escritasDoPasso) override
    {
        // Adds no entry of its own. Writes made by the function are listed only if it sends them
        // through this object, and they stay listed even if the base undoes them.
        return m_base.ExecutarProvisorio(escritasDoPasso);
    }
    // Transaction calls leave no mark in the lists, so these cannot show whether a statement was
    // committed or rolled back.
    void IniciarTransacao() override { m_base.IniciarTransacao(); }
    void ConfirmarTransacao() override { m_base.ConfirmarTransacao(); }
    void DesfazerTransacao() override { m_base.DesfazerTransacao(); }
    bool EmTransacao() const override { return m_base.EmTransacao(); }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override
    {
        // The whole batch is noted before any of it is sent: three commands give three entries in
        // escritas and in ordem, even if the base fails on the second.
        for (const TComandoSql& c : comandos) {
            escritas << c.sql;
            ordem << c.sql;
        }
        m_base.ExecutarJuntos(comandos);
    }
    void TravarRodada() override { m_base.TravarRodada(); }
    void LiberarRodada() override { m_base.LiberarRodada(); }
    QString GeracaoAnteriorInterrompida() override { return m_base.GeracaoAnteriorInterrompida(); }
    void IniciarTransacaoRodada() override { m_base.IniciarTransacaoRodada(); }
    void ConfirmarTransacaoRodada() override { m_base.ConfirmarTransacaoRodada(); }
    void DesfazerTransacaoRodada() override { m_base.DesfazerTransacaoRodada(); }
    bool EmTransacaoRodada() const override { return m_base.EmTransacaoRodada(); }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override
    {
        // Listed just as Executar lists its statements, so the lists do not tell the two apart.
        escritas << sql;
        ordem << sql;
        m_base.ExecutarIsolado(sql, parametros);
    }
    void RegistrarSeloRodada(const TSeloRodada& selo) override { m_base.RegistrarSeloRodada(selo); }
    std::optional<TSeloRodada> SeloPendente() override { return m_base.SeloPendente(); }
    void DescartarSeloRodada() override { m_base.DescartarSeloRodada(); }
    std::optional<TPacoteRegistrado> PacoteDaPasta(const QString& pasta, const QString& carga) override
    {
        return m_base.PacoteDaPasta(pasta, carga);
    }
    QList<TPacoteRegistrado> PacotesDaPasta(const QString& pasta) override { return m_base.PacotesDaPasta(pasta); }
    void RegistrarPacoteDaPasta(const QString& pasta, const TPacoteRegistrado& pacote) override
    {
        m_base.RegistrarPacoteDaPasta(pasta, pacote);
    }
    void RegistrarTrocas(const QString& pasta, const QString& trocas) override { m_base.RegistrarTrocas(pasta, trocas); }
    void ConfirmarTrocasNaRodada() override { m_base.ConfirmarTrocasNaRodada(); }
    void EncerrarTrocas() override { m_base.EncerrarTrocas(); }
    std::optional<TTrocasPendentes> TrocasPendentes() override { return m_base.TrocasPendentes(); }

private:
    IBaseGeracao& m_base;
};

} // namespace fbtest
