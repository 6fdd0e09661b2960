#pragma once
// The court's general registry: the suppliers not yet sent (CADASTRO_GERAL) with
// their CPF or CNPJ, type, address and contacts, and the partners of the
// suppliers of the immediate-send load's bids (CADASTRO_GERAL_SOCIO). Neither
// writer marks anything sent: a supplier comes back in every run until its
// ENVIADO_TCE is set outside the generator.
#include "generation/escritores/parametros_cadastro.h"
#include "generation/framework/registroescritores.h"

const QList<PacketField>& LayoutCadastroGeral();
const QList<PacketField>& LayoutCadastroGeralSocio();

// A supplier's phone as the court reads it: a number already punctuated with
// its area code in parentheses keeps its punctuation without blanks, any
// other is punctuated as a phone; at most 20 characters. With
// `mascaraPeloHifen`, a number whose fourth character from the end is "-" is
// punctuated from its digits even with its parentheses.
QString TelefoneCadastro(const QString& numero, bool mascaraPeloHifen = true);

// The municipality code of a supplier with the court's replacements of the
// codes of two municipalities that were merged (the second, 510454, only with
// `com510454`).
QString MunicipioCadastro(const QString& codigo, bool com510454 = true);

TEscritorTabela EscritorCadastroGeral(const TContextoRodada& rod, const TParametrosCadastro& parametros = {});
TEscritorTabela EscritorCadastroGeralSocio(const TContextoRodada& rod, const TParametrosCadastro& parametros = {});

void RegistrarEscritoresCadastro(TRegistroEscritores& registro, const TParametrosCadastro& parametros = {});
