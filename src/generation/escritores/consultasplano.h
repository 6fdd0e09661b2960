#pragma once
// Pieces of the plan's queries that the plan, guidelines, annexes, strategic-plan
// and budget-structure files share: the court number of an action, the plan's
// approved laws and the LDO law of the partition.
#include "generation/framework/registroescritores.h"

#include <QString>
#include <QVariantList>

#include <optional>

// The court's action number of a TABPROJATIV row (alias): PROJATIV_TCE, else
// the first character of PROJATIV, "0" and its characters 2 to 4.
QString NumeroAcaoTce(const QString& alias);
// The court number of a plan action's project/activity (`acao`.PROJATIV) as a
// select-list expression: by the run's option ZeroADireitaNoProjetoAtividade
// where the year says so (TPoliticaAno::projetoAtividadePelaOpcao); otherwise
// the court code of its TABPROJATIV row (alias `cadastro`, may be missing),
// else the first character of the code, "0" and its characters 2 to 4.
QString NumeroProjetoAtividadePlano(const TContextoRodada& rod, const QString& cadastro, const QString& acao);
// The first approved law of a kind ('PPA', 'LDO') of the partition, as a column
// value: its number or the year of its date (`coluna` over alias L).
QString LeiAprovada(const TContextoRodada& rod, const QString& tipo, const QString& coluna, QVariantList& parametros);
// " AND <coluna> NOT IN (...)": the programme was not brought by the plan's own
// laws (PPA or LDO) of the partition, so another law included it.
QString ProgramaForaDoPlano(const TContextoRodada& rod, const QString& coluna);

// The approved LDO law of the partition as "nnnnn/yyyy", checked against the
// court's register for the run's entity (nature 06); empty when there is none.
// Records the law's findings.
QString LeiLdoVerificada(TServicosEscrita& m);
// The approved LDO law of the partition as stored: its number and the year of
// its date; nothing when there is none.
struct TLeiLdo
{
    QString lei, ano;
};
std::optional<TLeiLdo> LeiLdoAprovada(TServicosEscrita& m);

// The first year (ANOINI) of the plan law as the partition registered it
// (PPA_CADASTRO, MODULO 'PPA', TIPO_LANC 'NV'): the plan in force (ANOFIM
// '2099') before any other plan law, then the first registered; -1 when the
// partition has none or its year is not a number. The plan files and the strategic
// plan's read it (defined with the plan files, planejamento.cpp).
int AnoInicialDoPlano(TServicosEscrita& m);
