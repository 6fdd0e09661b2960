#pragma once
// A writer's output layout as a table: each field's name, type and width in
// packet order. The mapping sets a field by its name and value only; the table
// gives the width a text is cut to, and a name the table lacks is an error of
// the writer, never a field silently left empty. Amounts and dates are text
// fields of the packet, but the table knows them apart from free text: a free
// text is cut to its width, an amount or a date too long for its field is an
// error (cut, it would be another value). An older layout year's table
// is the newer one with its differences, one line each (a field inserted,
// removed or changed), as the year's dispatch is derived from the newer one.
#include "app/packet/datapacket.h"
#include "generation/framework/errogeracao.h"

#include <QList>
#include <QString>
#include <QStringBuilder>
#include <QVariant>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>

using TLeiaute = QList<PacketField>;

// A text field of `largura` characters, an integer field.
PacketField CampoTexto(const char* nome, int largura);
PacketField CampoInteiro(const char* nome);
// An amount written as text ("1234.56", 17 characters unless told) and a date
// "DD/MM/YYYY" (10 characters): text fields of the packet that are never cut.
PacketField CampoValor(const char* nome, int largura = 17);
PacketField CampoData(const char* nome);

// An amount or a date longer than its field. Definir raises it naming the field;
// the run's dispatch adds the file the writer was writing.
class ErroValorLeiaute : public ErroGeracao
{
public:
    ErroValorLeiaute(const PacketField& campo, const QString& valor, const QString& arquivo = QString());
    // The same error naming the file.
    ErroValorLeiaute NoArquivo(const QString& arquivo) const;

private:
    PacketField m_campo;
    QString m_valor;
};

// Blocks of fields shared by several layouts, joined in packet order
// (`Compor({ChaveLicitacao(), {CampoTexto("IPLIC_...", 4)}})`).
TLeiaute Compor(std::initializer_list<TLeiaute> blocos);

// An older layout from the newer one:
//   TLeiaute l = TDerivacaoLeiaute(LayoutEmpenho2026()).InserirApos("MLIC_Codigo", {...});
// A field named by a step that the layout lacks, or one inserted twice, raises
// ErroGeracao: a slip of the derivation shows at the first run, not as a missing field.
class TDerivacaoLeiaute
{
public:
    explicit TDerivacaoLeiaute(TLeiaute base);

    TDerivacaoLeiaute& InserirApos(const QString& campo, const TLeiaute& novos);
    TDerivacaoLeiaute& InserirAntes(const QString& campo, const TLeiaute& novos);
    TDerivacaoLeiaute& Remover(const QString& campo);
    // The field of the same name takes the type and width of `campo`.
    TDerivacaoLeiaute& Alterar(const PacketField& campo);
    // The field moves to just after `depoisDe` (to the front when empty).
    TDerivacaoLeiaute& MoverPara(const QString& campo, const QString& depoisDe);

    const TLeiaute& Leiaute() const { return m_campos; }
    operator TLeiaute() const { return m_campos; }

private:
    int indice(const QString& campo) const;
    void inserir(int posicao, const TLeiaute& novos);

    TLeiaute m_campos;
};

// The layout's field of that name; ErroGeracao when it has none.
const PacketField& CampoDoLeiaute(const TLeiaute& leiaute, const QString& campo);

// Sets the field `campo` of row `linha` by name: a free text is cut to the
// layout's width, an amount or a date longer than its field raises
// ErroValorLeiaute, a null or empty value leaves the field empty, other values go
// as they are (the packet checks them against the field's type). A name the
// layout lacks raises ErroGeracao naming the field.
void Definir(DataPacket& saida, int linha, const QString& campo, const QVariant& valor);
// The same by the field's index in the packet (DataPacket::fieldIndex), for a writer that
// sets the same fields on every row.
void DefinirNoCampo(DataPacket& saida, int linha, int campo, const QVariant& valor);
// The same for a text the writer made: set as it is, with no variant made of it on the way.
void DefinirNoCampo(DataPacket& saida, int linha, int campo, const QString& valor);
inline void Definir(DataPacket& saida, int linha, const char* campo, const QVariant& valor)
{
    Definir(saida, linha, QString::fromLatin1(campo), valor);
}
// An optional field, one a derived layout has and another lacks: set as Definir
// does when the packet's layout has it, else nothing. A value given as a function
// is computed only when the field is there, so a layout without the field raises
// no finding of its value.
bool TemCampo(const DataPacket& saida, const QString& campo);
// Whether the layout has the field (its name in any case, as the packet finds it):
// what a query reads for an optional field alone.
bool TemCampo(const TLeiaute& leiaute, const QString& campo);
inline void DefinirSeHouver(DataPacket& saida, int linha, const QString& campo, const QVariant& valor)
{
    if (TemCampo(saida, campo))
        Definir(saida, linha, campo, valor);
}
inline void DefinirSeHouver(DataPacket& saida, int linha, const char* campo, const QVariant& valor)
{
    DefinirSeHouver(saida, linha, QString::fromLatin1(campo), valor);
}
template <class F>
requires std::invocable<F>
void DefinirSeHouver(DataPacket& saida, int linha, const QString& campo, F&& valor)
{
    if (TemCampo(saida, campo))
        Definir(saida, linha, campo, QVariant(std::invoke(std::forward<F>(valor))));
}
template <class F>
requires std::invocable<F>
void DefinirSeHouver(DataPacket& saida, int linha, const char* campo, F&& valor)
{
    DefinirSeHouver(saida, linha, QString::fromLatin1(campo), std::forward<F>(valor));
}
// A text joined with "+" (QStringBuilder) is the text it builds.
template <typename A, typename B>
void Definir(DataPacket& saida, int linha, const QString& campo, const QStringBuilder<A, B>& valor)
{
    Definir(saida, linha, campo, QVariant(QString(valor)));
}
template <typename A, typename B>
void Definir(DataPacket& saida, int linha, const char* campo, const QStringBuilder<A, B>& valor)
{
    Definir(saida, linha, QString::fromLatin1(campo), QVariant(QString(valor)));
}
