#pragma once
// Report signatures per entity (the packet ASSINATURA_RELATORIO.XML kept in XMLFORFILES, one
// row per entity, "0" the consolidated print): the roles a block can take its texts from, and
// the store of one entity's row.
#include "app/dataset/clientdataset.h"

#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::anexos {

// Blocks in packet order: 0 left (ESQUERDA), 1 centre (CENTRO), 2 right (DIREITA).
inline constexpr int kLadosAssinatura = 3;
const char* SufixoLado(int lado); // "ESQUERDA", "CENTRO", "DIREITA"

struct BlocoAssinatura
{
    bool faz = true;
    QString nome, cargo, cpf;
    int tipo = 0; // position in the role list; -1 none
};

struct LinhaAssinatura
{
    QString codEmpresa; // without leading zeros
    BlocoAssinatura blocos[kLadosAssinatura];
};

// The role list of the window: an empty first row, then the five roles.
QStringList PapeisAssinatura();
// TABEMPRESA columns (name, position, CPF) of role 1..5; empty for any other index.
struct ColunasPapel
{
    QString nome, cargo, cpf;
};
ColunasPapel ColunasDoPapel(int papel);

// The entity code as the packet keys it: its digits read as a number ("0007" → "7"); an empty
// code is the consolidated "0". Codes are never cut: the edits take four digits at most.
QString CodigoEmpresaAssinatura(const QString& codigo);

// The packet's name under the data folder.
QString NomePacoteAssinatura(const QString& pastaD);

// Stores one entity's row. In one transaction the stored packet is read again with its row
// locked, only this entity's row is changed (or added) and the packet is stored, so what other
// workstations saved meanwhile for other entities stays. Returns the store's refused count
// (0: committed; otherwise everything is rolled back). On success `memoria`, when given, holds
// the packet as stored.
int GravaAssinaturaEntidade(app::TFDConnection& conexao, const QString& pathAss, const LinhaAssinatura& linha,
                            app::TClientDataSet* memoria = nullptr);

// The entity's row of a packet (located by COD_EMPRESA), or false when it has none.
bool LeAssinaturaEntidade(app::TClientDataSet& cds, const QString& codEmpresa, LinhaAssinatura& linha);

} // namespace orvek::anexos
