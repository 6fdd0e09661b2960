/*
 * Creates the start-up objects by walking one fixed list of class names and calling the factory
 * registered at the same index. Factories go into m_fabricas through registra, criaTodos runs them
 * and records the results in m_criados, and the look-ups and destroiTodos work from that second
 * list. Registration therefore has to come before criaTodos, while the look-ups find only what has
 * already been created.
 */
#include "app/ordemcriacao.h"

namespace orvek::app {

InicioInterrompido::InicioInterrompido(int codigoSaida) : std::runtime_error("start-up interrupted"), m_codigo(codigoSaida)
{
}

OrdemCriacao& OrdemCriacao::instancia()
{
    static OrdemCriacao o;
    return o;
}

const QStringList& OrdemCriacao::classes()
{
    // The index of a name here is also its slot in m_fabricas, which the header sizes at 33, so
    // the list and that size have to change together.
    static const QStringList c = {
        QStringLiteral("TDM"),                        // 1 main data module
        QStringLiteral("TdmPCASP"),                   // 2 chart-of-accounts data module
        QStringLiteral("TdmRelatorios"),              // 3 report layouts
        QStringLiteral("TDMAplic2020"),               // 4 court-module parameter packet
        QStringLiteral("TDMAplic2021"),               // 5 second court-parameter module
        QStringLiteral("TdmAnexos"),                  // 6 annexes
        QStringLiteral("TDmArqs_2020"),               // 7 generator 2019-2020
        QStringLiteral("TDmArqs_2021"),               // 8 generator 2021
        QStringLiteral("TFrmPrincipalOV8"),           // 9 main form
        QStringLiteral("TFrmPesquisaVinculo"),        // 10 earmark lookup
        QStringLiteral("TDMRN"),                      // 11 RN 12/2020 pension-fund data
        QStringLiteral("TDmArqs_2022"),               // 12 generator 2022
        QStringLiteral("TfrmLocPlanejamento"),        // 13 bidding-plan lookup
        QStringLiteral("TfrmRPPSAporte"),             // 14
        QStringLiteral("TfrmRPPSAportePago"),         // 15
        QStringLiteral("TfrmLocAporte"),              // 16
        QStringLiteral("TfrmRPPSDevidoAnulado"),      // 17
        QStringLiteral("TfrmLocRPPSDevido"),          // 18
        QStringLiteral("TfrmProcLicitPlanCadLic"),    // 19
        QStringLiteral("TdmProcLicitPlan"),           // 20
        QStringLiteral("TdmProcLicitPlanCadLic"),     // 21
        QStringLiteral("TdmProcLicitPlanSituacao"),   // 22
        QStringLiteral("TfrmProcLicitPlanDocumento"), // 23
        QStringLiteral("TDmInvestimentos"),           // 24
        QStringLiteral("TDmArqs_2023"),               // 25 generator 2023
        QStringLiteral("TDmArqs_2024"),               // 26 generator 2024
        QStringLiteral("TDmPermissao"),               // 27 permissions
        QStringLiteral("TFrmTipoDespesaRPPS"),        // 28
        QStringLiteral("TdmLog"),                     // 29 audit log
        QStringLiteral("TDmArqs_2025"),               // 30 generator 2025
        QStringLiteral("TFrmPesqFluxo"),              // 31 document-flow search
        QStringLiteral("TdmIntegra"),                 // 32 document-flow integration
        QStringLiteral("TDmArqs_2026"),               // 33 generator 2026
    };
    return c;
}

int OrdemCriacao::posicao(const QString& classe)
{
    // indexOf gives -1 for an unknown name, which becomes 0; "TdmRelatorios", at index 2, gives 3.
    // The comparison is case-sensitive, so the mixed TDM, TDm and Tdm prefixes matter.
    return int(classes().indexOf(classe)) + 1;
}

void OrdemCriacao::registra(const QString& classe, FabricaObjetoInicial fabrica)
{
    const int p = posicao(classe);
    if (p == 0)
        throw std::invalid_argument("not a start-up class: " + classe.toStdString());
    m_fabricas[p - 1] = std::move(fabrica);
}

bool OrdemCriacao::registrado(const QString& classe) const
{
    const int p = posicao(classe);
    return p > 0 && bool(m_fabricas.at(p - 1));
}

void OrdemCriacao::limpaRegistro()
{
    // The slots are emptied, not removed, because registra and criaTodos index the list by
    // position.
    for (auto& f : m_fabricas)
        f = nullptr;
}

bool OrdemCriacao::criaTodos(int* codigoSaida)
{
    const QStringList& nomes = classes();
    for (int i = 0; i < nomes.size(); ++i) {
        const auto& fabrica = m_fabricas.at(i);
        if (!fabrica)
            continue;
        try {
            QObject* o = fabrica();
            // The entry is added only after the factory returns, so a factory that asks objeto()
            // for its own class gets nullptr. A factory that returns null leaves no entry.
            if (o)
                m_criados.append({nomes.at(i), QPointer<QObject>(o)});
        } catch (const InicioInterrompido& e) {
            // The objects created before the interruption stay in m_criados, and destroiTodos
            // still has to be called for them.
            if (codigoSaida)
                *codigoSaida = e.codigoSaida();
            return false;
        }
    }
    return true;
}

void OrdemCriacao::destroiTodos()
{
    while (!m_criados.isEmpty()) {
        // The entry leaves the list before its object is deleted, so a destructor that calls
        // objeto() finds only objects created earlier. If the object has already been destroyed
        // elsewhere, the QPointer is null and the delete does nothing.
        Entrada e = m_criados.takeLast();
        delete e.objeto.data();
    }
}

QObject* OrdemCriacao::objeto(const QString& classe) const
{
    for (const Entrada& e : m_criados) {
        if (e.classe == classe)
            return e.objeto.data();
    }
    return nullptr;
}

QObject* OrdemCriacao::formularioPrincipal() const
{
    for (const Entrada& e : m_criados) {
        // An entry whose object is gone is passed over, so the answer is the first widget still
        // alive.
        if (e.objeto && e.objeto->isWidgetType())
            return e.objeto.data();
    }
    return nullptr;
}

QStringList OrdemCriacao::criados() const
{
    // Names come from the entries, so a class stays listed even after its object was destroyed
    // elsewhere, until destroiTodos removes the entry.
    QStringList out;
    for (const Entrada& e : m_criados)
        out.append(e.classe);
    return out;
}

} // namespace orvek::app
