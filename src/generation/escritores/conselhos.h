#pragma once
// The members registered and the meetings held in the month by the municipal
// councils (the council screens' tables), each with its PDFs beside the files:
// the member's document and certificate, the meeting's minutes.
#include "generation/escritores/parametros_conselhos.h"
#include "generation/framework/registroescritores.h"

const QList<PacketField>& LayoutMembroConselhoMunicipal(bool comAnexos = true);
const QList<PacketField>& LayoutReuniaoConselhoMunicipal();

// The member's identification as the court reads it: a servant (type "1") by
// the payroll number kept in the CPF column, zero-filled to 10; anyone else by
// the CPF's digits, zero-filled to 11 and punctuated.
QString IdentificacaoMembroConselho(const QString& tipo, const QString& cpf);

TEscritorTabela EscritorMembroConselhoMunicipal(const TContextoRodada& rod, const TParametrosConselhos& parametros = {});
TEscritorTabela EscritorReuniaoConselhoMunicipal(const TContextoRodada& rod);

void RegistrarEscritoresConselhos(TRegistroEscritores& registro, const TParametrosConselhos& parametros = {});
