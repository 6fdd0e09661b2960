// Court file names of the records that receive a PDF through the relate-PDF screen: a prefix,
// a six-character middle (year and month, or the exercise and "12"), "_", a five-character
// sequence and ".PDF". Dates are read from their display text "DD/MM/YYYY".
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace anexonomes {

enum class TipoRelacao { Convenio, ConvenioAditivo, Comissao, Programa, EncerraConta, ExtratoConta, ReativaConta };

// Year and month of a displayed date ("0000" and "00" when blank), each padded.
QString AnoMes(const QString& dataExibida);
// The date as the screens display it ("" for a null date).
QString DataExibida(const QDate& data);

// The first five characters of the source, padded with zeros to five ("00000" when empty).
QString Sequencia(const QString& origem);
// The same over the digits of the source only.
QString SequenciaDigitos(const QString& origem);

QString NomeConvenio(const QString& data, const QString& numconv);
QString NomeConvenioAditivo(const QString& dtlan, const QString& termo);
QString NomeComissao(const QString& data, const QString& portaria);
QString NomePrograma(const QString& exercicio, const QString& programa);
QString NomeEncerraConta(const QString& exercicio, const QString& conta);
// sequencia: the next statement number (ProximoExtrato).
QString NomeExtratoConta(const QString& exercicio, const QString& sequencia);
// Year and month of the reactivation date as displayed, not padded.
QString NomeReativaConta(const QString& dtReativacao, const QString& conta);

// The next statement number from the highest stored sequence (characters 14 to 18 of the
// name): "00001" when there is none; nothing when the stored value holds no digit.
std::optional<QString> ProximoExtrato(const std::optional<QString>& maiorSequencia);

// The source field is longer than the five characters the court's name can take.
bool OrigemIncompativel(const QString& origem);

} // namespace anexonomes
