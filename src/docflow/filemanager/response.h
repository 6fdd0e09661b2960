// Result object of the operations that talk to the file server or check input: it collects
// messages, keeps the kind set last and can name the control (or the field) to correct.
#pragma once

#include <QString>

#include <memory>

class TMemTable;
struct TTramovaHttpResposta;

// Success is the starting kind. The other three, Info included, count as not success.
enum class TResponseType { Success, Error, Warning, Info };

// The field a message is about (its name only).
struct TCampoFoco
{
    QString nome;
};

class IResponseContract;
using IResponse = std::shared_ptr<IResponseContract>;

// The kind follows the last call that set it, while messages pile up in order: two errors and then
// an info leave the kind Info with all three texts. Adders and setters return the response itself,
// so calls can be chained.
class IResponseContract
{
public:
    virtual ~IResponseContract() = default;

    virtual bool GetIniciouTransacao() const = 0;
    virtual QString GetComponenteFocus() const = 0;
    // The focus field's name; empty when none was reported.
    virtual QString GetFieldFocus() const = 0;
    virtual bool IsNotSuccess() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual QString GetMensagem() const = 0;
    virtual TResponseType GetTipo() const = 0;

    virtual IResponseContract& ErrorIf(bool ACondition, const QString& AMessage) = 0;
    virtual IResponseContract& ErrorIfNot(bool ACondition, const QString& AMessage) = 0;
    virtual IResponseContract& ErrorIfAssigned(const void* AObject, const QString& AMessage) = 0;
    virtual IResponseContract& ErrorIfNotAssigned(const void* AObject, const QString& AMessage) = 0;
    virtual IResponseContract& ErrorIfEmpty(const QString& AValue, const QString& AMessage) = 0;
    virtual IResponseContract& ErrorIfNotEmpty(const QString& AValue, const QString& AMessage) = 0;

    // A message of blanks only still makes the kind Error, but adds no text, so a response can
    // have failed with nothing to show.
    virtual IResponseContract& AddError(const QString& AMessage, const QString& AComponentFocus = QString()) = 0;
    // Unlike the blank case above, an empty message here changes nothing: the kind stays Success
    // and the field is not noted.
    virtual IResponseContract& AddError(const QString& AMessage, const TCampoFoco& AField) = 0;
    virtual IResponseContract& SetError() = 0;
    virtual IResponseContract& AddWarning(const QString& AMessage, const QString& AComponentFocus = QString()) = 0;
    virtual IResponseContract& AddWarning(const QString& AMessage, const TCampoFoco& AField) = 0;
    virtual IResponseContract& SetWarning() = 0;
    virtual IResponseContract& AddInfo(const QString& AMessage, const QString& AComponentFocus = QString()) = 0;
    virtual IResponseContract& AddInfo(const QString& AMessage, const TCampoFoco& AField) = 0;
    virtual IResponseContract& SetInfo() = 0;

    virtual bool GetShowMessageOnSucess() const = 0;
    // Messages of a finished HTTP exchange (error rows of ADataSet when given, else its JSON body).
    virtual IResponseContract& LoadFromResponse(const TTramovaHttpResposta& AResponse, TMemTable* ADataSet) = 0;
    // Matters for a success only: with false the handler keeps its message silent. The message of
    // a response that is not a success is shown whatever this flag says.
    virtual IResponseContract& SetShowMessageOnSucess(bool AValue) = 0;
    virtual IResponseContract& AddMensagem(const QString& AText) = 0;
    // The handler uses the field only when no control name is set, and asks the screen for the
    // control bound to it.
    virtual IResponseContract& SetFieldFocus(const TCampoFoco& AField) = 0;
    // The handler calls this too, to store the control it found for a field.
    virtual IResponseContract& SetComponenteFocus(const QString& AName) = 0;
    virtual IResponseContract& SetIniciouTransacao(bool AValue) = 0;
};

// Starts as a success with no text, so a response that no call has touched passes IsSuccess.
class TResponse final : public IResponseContract
{
public:
    static IResponse New();

    bool GetIniciouTransacao() const override { return FIniciouTransacao; }
    QString GetComponenteFocus() const override { return FComponenteFocus; }
    QString GetFieldFocus() const override { return FFieldFocus; }
    // The exact opposite of IsSuccess, so a caller that stops on it also stops on a warning or an
    // info.
    bool IsNotSuccess() const override { return FTipo != TResponseType::Success; }
    bool IsSuccess() const override { return FTipo == TResponseType::Success; }
    QString GetMensagem() const override { return FMensagem; }
    TResponseType GetTipo() const override { return FTipo; }

    IResponseContract& ErrorIf(bool ACondition, const QString& AMessage) override;
    IResponseContract& ErrorIfNot(bool ACondition, const QString& AMessage) override;
    IResponseContract& ErrorIfAssigned(const void* AObject, const QString& AMessage) override;
    IResponseContract& ErrorIfNotAssigned(const void* AObject, const QString& AMessage) override;
    IResponseContract& ErrorIfEmpty(const QString& AValue, const QString& AMessage) override;
    IResponseContract& ErrorIfNotEmpty(const QString& AValue, const QString& AMessage) override;

    IResponseContract& AddError(const QString& AMessage, const QString& AComponentFocus = QString()) override;
    IResponseContract& AddError(const QString& AMessage, const TCampoFoco& AField) override;
    IResponseContract& SetError() override;
    IResponseContract& AddWarning(const QString& AMessage, const QString& AComponentFocus = QString()) override;
    IResponseContract& AddWarning(const QString& AMessage, const TCampoFoco& AField) override;
    IResponseContract& SetWarning() override;
    IResponseContract& AddInfo(const QString& AMessage, const QString& AComponentFocus = QString()) override;
    IResponseContract& AddInfo(const QString& AMessage, const TCampoFoco& AField) override;
    IResponseContract& SetInfo() override;

    bool GetShowMessageOnSucess() const override { return FShowMessageOnSucess; }
    // A 404 is no error here: the response stays a success and rows in ADataSet are removed. A
    // failed status with an empty ADataSet also stays a success. Without a data set,
    // [{"error":"um"},{"error":"dois"}] gives "um" and "dois" on two lines, and a body that is not
    // JSON is kept as it came below a fixed first line.
    IResponseContract& LoadFromResponse(const TTramovaHttpResposta& AResponse, TMemTable* ADataSet) override;
    IResponseContract& SetShowMessageOnSucess(bool AValue) override;
    IResponseContract& AddMensagem(const QString& AText) override;
    IResponseContract& SetFieldFocus(const TCampoFoco& AField) override;
    IResponseContract& SetComponenteFocus(const QString& AName) override;
    IResponseContract& SetIniciouTransacao(bool AValue) override;

private:
    IResponseContract& adiciona(TResponseType tipo, const QString& msg, const QString& componente);
    IResponseContract& adicionaCampo(TResponseType tipo, const QString& msg, const TCampoFoco& campo);

    bool FIniciouTransacao = false;
    // The first control named wins: an error on edtA followed by one on edtB leaves edtA, so the
    // user starts at the first thing to correct.
    QString FComponenteFocus;
    QString FFieldFocus;
    bool FTemFieldFocus = false;
    // Texts are joined by "\r\n", with none before the first or after the last.
    QString FMensagem;
    TResponseType FTipo = TResponseType::Success;
    bool FShowMessageOnSucess = true;
};
