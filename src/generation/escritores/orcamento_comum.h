#pragma once
// What the budget files share: a budget line's court action number, its client
// and project joins, the select's positions, an amount of the query, the row's
// source of resources and the names the alteration file gives it. The files of
// the family include this header; the registration is in orcamento_registro.cpp.
#include "generation/escritores/camposlinha.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/fonterecurso.h"
#include "platform/decimal.h"

#include <QString>
#include <QVariantList>

namespace orcamento {

// The monthly load.
bool cargaMensal(const TContextoRodada& rod);
// The court's action number of the budget line `linha` (its project/activity PRJ).
QString numeroAcaoDaLinha(const TContextoRodada& rod, const QString& linha);
// " LEFT JOIN CADCLI CLI ... LEFT JOIN TABPROJATIV PRJ ...": the exercise's client
// row and the line's project/activity (the exercise is bound in `p`).
QString juncoesClienteProjeto(const TContextoRodada& rod, const QString& linha, QVariantList& p);
// "1, 2, ..., n": the positions of a select, for GROUP BY and ORDER BY.
QString posicoes(int de, int ate);
// An amount of the query as an exact decimal ("" is zero).
Decimal decimalDoTexto(const QString& texto);
// The row's source of resources as the year writes it, under the file's names.
TCamposLinha fonteDaLinha(const TServicosEscrita& m, const fonterecurso::TNomesFonte& nomes = {});
// The names the alteration file gives the source's fields.
extern const fonterecurso::TNomesFonte NomesFonteAlteracao;

} // namespace orcamento
