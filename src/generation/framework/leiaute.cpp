/*
 * Builds layout tables, derives one table from another and writes values into packet rows under
 * the table's width rules. Field names are matched in any case, and a lookup that has to succeed
 * throws through campoAusente instead of returning a marker. Text set by name or by index ends in
 * the QString form of DefinirNoCampo, where its length is checked; values of other types go
 * straight to the packet.
 */
#include "generation/framework/leiaute.h"

#include "generation/framework/errogeracao.h"
#include "platform/fb/variante.h"

#include <algorithm>
#include <utility>

PacketField CampoTexto(const char* nome, int largura)
{
    return {QString::fromLatin1(nome), PacketFieldType::String, largura};
}

PacketField CampoInteiro(const char* nome)
{
    return {QString::fromLatin1(nome), PacketFieldType::Integer};
}

PacketField CampoValor(const char* nome, int largura)
{
    PacketField f{QString::fromLatin1(nome), PacketFieldType::String, largura};
    // This mark, not the type, is what makes DefinirNoCampo throw on a long value instead of
    // cutting it.
    f.content = PacketField::Content::Amount;
    return f;
}

PacketField CampoData(const char* nome)
{
    PacketField f{QString::fromLatin1(nome), PacketFieldType::String, 10};
    f.content = PacketField::Content::Date;
    return f;
}

namespace {

QString mensagemValorLongo(const PacketField& campo, const QString& valor, const QString& arquivo)
{
    const bool data = campo.content == PacketField::Content::Date;
    const QString onde = arquivo.isEmpty() ? QStringLiteral("do campo %1").arg(campo.name)
                                           : QStringLiteral("do campo %1 do arquivo %2").arg(campo.name, arquivo);
    // Each chained arg call fills the lowest markers still left, so the calls must stay in the
    // order of the numbers.
    return QStringLiteral("%1 \"%2\" %3 tem %4 caracteres e não cabe nos %5 do leiaute; %6 não pode ser cortad%7.")
        .arg(data ? QStringLiteral("A data") : QStringLiteral("O valor"), valor, onde)
        .arg(valor.size())
        .arg(campo.effectiveWidth())
        .arg(data ? QStringLiteral("uma data") : QStringLiteral("um valor"), data ? QStringLiteral("a") : QStringLiteral("o"));
}

} // namespace

// Field and value are kept beside the message so that NoArquivo can build it again with the file's
// name.
ErroValorLeiaute::ErroValorLeiaute(const PacketField& campo, const QString& valor, const QString& arquivo)
    : ErroGeracao(mensagemValorLongo(campo, valor, arquivo)), m_campo(campo), m_valor(valor)
{
}

ErroValorLeiaute ErroValorLeiaute::NoArquivo(const QString& arquivo) const
{
    return ErroValorLeiaute(m_campo, m_valor, arquivo);
}

namespace {

[[noreturn]] void campoAusente(const QString& campo)
{
    throw ErroGeracao(QStringLiteral("O campo %1 não faz parte do leiaute do arquivo.").arg(campo));
}

[[noreturn]] void campoRepetido(const QString& campo)
{
    throw ErroGeracao(QStringLiteral("O campo %1 aparece duas vezes no leiaute do arquivo.").arg(campo));
}

bool contem(const TLeiaute& l, const QString& campo)
{
    for (const PacketField& f : l)
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TLeiaute Compor(std::initializer_list<TLeiaute> blocos)
{
    TLeiaute l;
    for (const TLeiaute& b : blocos)
        for (const PacketField& f : b) {
            // Checked against what is already joined, so a repeat within one block is caught as
            // well as one across blocks.
            if (contem(l, f.name))
                campoRepetido(f.name);
            l.append(f);
        }
    return l;
}

TDerivacaoLeiaute::TDerivacaoLeiaute(TLeiaute base) : m_campos(std::move(base)) {}

int TDerivacaoLeiaute::indice(const QString& campo) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos.at(i).name.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    // campoAusente never returns, so no index is needed for a missing field.
    campoAusente(campo);
}

void TDerivacaoLeiaute::inserir(int posicao, const TLeiaute& novos)
{
    for (const PacketField& f : novos) {
        if (contem(m_campos, f.name))
            campoRepetido(f.name);
        // Advancing the position keeps the new fields in their given order: two fields inserted at
        // 2 land at 2 and 3.
        m_campos.insert(posicao++, f);
    }
}

TDerivacaoLeiaute& TDerivacaoLeiaute::InserirApos(const QString& campo, const TLeiaute& novos)
{
    // After the last field the position equals the list's size, which appends.
    inserir(campo.isEmpty() ? 0 : indice(campo) + 1, novos);
    return *this;
}

TDerivacaoLeiaute& TDerivacaoLeiaute::InserirAntes(const QString& campo, const TLeiaute& novos)
{
    inserir(indice(campo), novos);
    return *this;
}

TDerivacaoLeiaute& TDerivacaoLeiaute::Remover(const QString& campo)
{
    m_campos.removeAt(indice(campo));
    return *this;
}

TDerivacaoLeiaute& TDerivacaoLeiaute::Alterar(const PacketField& campo)
{
    PacketField& f = m_campos[indice(campo.name)];
    // Saved before the assignment overwrites it, so altering with "b_NOME" keeps the table's
    // "B_Nome".
    const QString nome = f.name;
    f = campo;
    f.name = nome;
    return *this;
}

TDerivacaoLeiaute& TDerivacaoLeiaute::MoverPara(const QString& campo, const QString& depoisDe)
{
    // The field leaves the list before depoisDe is looked up, so the position counts the shortened
    // list and inserir finds no duplicate. Moving the first of four fields after the third: that
    // one is now at 1, so the field goes in at 2.
    const PacketField f = m_campos.takeAt(indice(campo));
    inserir(depoisDe.isEmpty() ? 0 : indice(depoisDe) + 1, {f});
    return *this;
}

const PacketField& CampoDoLeiaute(const TLeiaute& leiaute, const QString& campo)
{
    // The result refers into the caller's table, which must outlive it.
    for (const PacketField& f : leiaute)
        if (f.name.compare(campo, Qt::CaseInsensitive) == 0)
            return f;
    campoAusente(campo);
}

bool TemCampo(const DataPacket& saida, const QString& campo)
{
    return saida.fieldIndex(campo) >= 0;
}

bool TemCampo(const TLeiaute& leiaute, const QString& campo)
{
    return std::any_of(leiaute.cbegin(), leiaute.cend(),
                       [&campo](const PacketField& c) { return c.name.compare(campo, Qt::CaseInsensitive) == 0; });
}

void Definir(DataPacket& saida, int linha, const QString& campo, const QVariant& valor)
{
    const int i = saida.fieldIndex(campo);
    if (i < 0)
        campoAusente(campo);
    DefinirNoCampo(saida, linha, i, valor);
}

void DefinirNoCampo(DataPacket& saida, int linha, int i, const QVariant& valor)
{
    if (fb::variantTypeId(valor) == QMetaType::QString) {
        // The type check above makes this cast valid; the text is read in place, without a copy.
        DefinirNoCampo(saida, linha, i, *static_cast<const QString*>(valor.constData()));
        return;
    }
    saida.setValue(linha, i, valor);
}

void DefinirNoCampo(DataPacket& saida, int linha, int i, const QString& s)
{
    const PacketField& f = saida.field(i);
    // The limit is inclusive: "12345.67" fits a width of 8, "123456.78" does not. Memo fields are
    // exempt.
    if (f.isText() && f.type != PacketFieldType::Memo && s.size() > f.effectiveWidth()) {
        // Thrown before anything is written, so the row keeps its earlier value.
        if (f.content != PacketField::Content::Text)
            throw ErroValorLeiaute(f, s);
        saida.setText(linha, i, s.left(f.effectiveWidth()));
        return;
    }
    saida.setText(linha, i, s);
}
