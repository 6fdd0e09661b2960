#pragma once
// The source of resources as a layout writes it: the fund group (DRGRP,
// FONGRUPO), the source code (DRESP, FONCODIGO), the destination (DESTREC,
// FONRO) and, in the 2020 and 2021 layouts, the use indicator (DRIDS,
// FONINDUSO) before the group and the description of the "all nines"
// destination (DESTREC_OUTRO). One value per year (TPoliticaAno::fonteRecurso),
// read by every family that writes a source, so no family keeps its own widths.
#include "generation/framework/leiaute.h"

#include <QList>
#include <QString>

struct TFonteRecurso
{
    // DRIDS_Codigo (FONINDUSO, text 1) before DRGRP_Codigo.
    bool indicadorUso = false;
    // Widths of DRESP_Codigo and DESTREC_CODIGO, each left-filled with "0".
    int larguraEspecificacao = 3;
    int larguraDestinacao = 7;
    // DESTREC_OUTRO (text 60) where the file's layout has it: FONRO.DESCRICAO
    // ("OUTROS" when it has none) for the destination of all nines, else empty.
    bool destinacaoOutro = false;

    bool operator==(const TFonteRecurso&) const = default;

    // The destination that carries a description of its own ("999999" in 2021).
    QString DestinacaoOutra() const { return QString(larguraDestinacao, QLatin1Char('9')); }
};

namespace fonterecurso {

// SQL expressions (Firebird) over the columns of a budget line, revenue line or
// commitment: `expr` is the column as the query names it ("C.FONCODIGO").
// The source code (DRESP) left-filled ('0' for null).
QString SqlEspecificacao(const TFonteRecurso& f, const QString& expr);
// The destination left-filled ('0' for null), as VARCHAR of its width.
QString SqlDestinacao(const TFonteRecurso& f, const QString& expr);
// The use indicator, '' for null.
QString SqlIndicadorUso(const QString& expr);
// DESTREC_OUTRO: `descricao` (FONRO.DESCRICAO, 'OUTROS' for null) when the
// destination `fonro` is all nines, else ''; '' in a year without the field.
QString SqlDestinacaoOutro(const TFonteRecurso& f, const QString& fonro, const QString& descricao);

// The value written to the file, from the query's text: each part left-filled
// to its width (the indicator and the group to one) and cut to it, so a longer
// code is cut as the queries' LPAD cuts it ("500" in a source code of two: "50").
QString Indicador(const QString& valor);
QString Grupo(const QString& valor);
QString Especificacao(const TFonteRecurso& f, const QString& valor);
QString Destinacao(const TFonteRecurso& f, const QString& valor);
// DESTREC_OUTRO's value: its first 60 characters.
QString DestinacaoOutro(const QString& valor);

// The layout fields of the source, in the layout's order: DRIDS (when the year
// has it), DRGRP, DRESP and DESTREC under the names the file uses, then
// DESTREC_OUTRO when the year has it and the file names it (`outro` not null).
struct TNomesFonte
{
    const char* indicador = "DRIDS_Codigo";
    const char* grupo = "DRGRP_Codigo";
    const char* especificacao = "DRESP_Codigo";
    const char* destinacao = "DESTREC_CODIGO";
    const char* outro = nullptr;
};
QList<PacketField> Campos(const TFonteRecurso& f, const TNomesFonte& nomes = {});

// The journal's source key, "DRIDS|DRGRP|DRESP|DESTREC" with the indicator,
// "DRGRP|DRESP|DESTREC" without; each part as the file writes it.
QString Chave(const TFonteRecurso& f, const QString& indicador, const QString& grupo, const QString& especificacao,
              const QString& destinacao);

} // namespace fonterecurso
