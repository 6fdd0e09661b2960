#pragma once
// The fixed order in which the program creates its start-up data modules and forms.
//
// The order is one table of 33 class names. Each subsystem joins it by registering the factory
// of its class (in main.cpp, where every subsystem is linked); a class not built yet is simply
// skipped. Each object may use the objects created before it, and the first widget created
// becomes the main window. The objects live until the program ends and are destroyed in the
// reverse order of their creation.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace orvek::app {

using FabricaObjetoInicial = std::function<QObject*()>;

// Raised by a creation handler whose start-up check failed after its message was shown:
// the objects that follow would stand on it, so creation stops there.
class InicioInterrompido : public std::runtime_error
{
public:
    explicit InicioInterrompido(int codigoSaida = 1);
    int codigoSaida() const { return m_codigo; }

private:
    int m_codigo;
};

class OrdemCriacao
{
public:
    static OrdemCriacao& instancia();

    // The 33 class names, in creation order (position 1 first).
    static const QStringList& classes();
    // 1-based position of a class in the order, 0 when it is not in it.
    static int posicao(const QString& classe);

    // Registers (or replaces) the factory of a class of the order. Throws std::invalid_argument
    // for a class that is not in the order.
    void registra(const QString& classe, FabricaObjetoInicial fabrica);
    bool registrado(const QString& classe) const;
    // Forgets every factory (tests).
    void limpaRegistro();

    // Creates every registered object in order. A creation that throws InicioInterrompido stops
    // the sequence (its exit code is returned through *codigoSaida); any other exception
    // propagates after the objects created so far are kept for destruction.
    // Returns false when the sequence was interrupted.
    bool criaTodos(int* codigoSaida = nullptr);
    // Destroys the created objects, last first.
    void destroiTodos();

    // The created object of a class, or nullptr.
    QObject* objeto(const QString& classe) const;
    // The first widget created (the main window), or nullptr.
    QObject* formularioPrincipal() const;
    // Classes created, in order.
    QStringList criados() const;

private:
    OrdemCriacao() = default;
    struct Entrada
    {
        QString classe;
        QPointer<QObject> objeto;
    };
    QList<FabricaObjetoInicial> m_fabricas = QList<FabricaObjetoInicial>(33);
    QList<Entrada> m_criados;
};

} // namespace orvek::app
