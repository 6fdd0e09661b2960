// Greys out a control (or the main form) with a dark translucent overlay and disables the
// control's children until released. Callers hold the interface for as long as the work that
// must not be disturbed runs, and drop it to unblock.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class IBlockUIContract
{
public:
    virtual ~IBlockUIContract() = default;
    virtual void Block() = 0;
    virtual void Unblock() = 0;
};
using IBlockUI = std::shared_ptr<IBlockUIContract>;

class TBlockUI final : public QObject, public IBlockUIContract
{
    Q_OBJECT
public:
    // Tag the blocker gives the children it disabled.
    static constexpr int kTagBloqueado = 999;

    // Blocks AComponent (the main form when null and there is one) at once.
    static IBlockUI New(QWidget* AComponent = nullptr);
    explicit TBlockUI(QWidget* AComponent = nullptr);
    ~TBlockUI() override;

    void Block() override;
    void Unblock() override;

    bool Bloqueando() const { return !FLockedForm.isNull(); }
    QWidget* Overlay() const { return FLockedForm; }

    // Labels and plain containers keep their state; their children are visited.
    static bool RotuloOuPainel(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ehFormPrincipal() const;
    void ajustaOverlay();

    QPointer<QWidget> FLockedComponent;
    QPointer<QWidget> FLockedForm;
};
