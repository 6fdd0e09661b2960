#pragma once
// The acts files: laws (LEI, LEI_ALTERADA), decrees (DECRETO, DECRETO_LEGISLATIVO),
// municipal councils (CONSELHO_MUNICIPAL), miscellaneous documents and their
// publications (DOCUMENTO_DIVERSO, DOCUMENTO_DIVERSO_PUBLICACAO) and the law of
// bid limits (PROCESSO_LICITATORIO_LIMITES). Laws, decrees and documents carry
// their PDFs into the run's folder (exportaranexo.h). Nothing is written to the
// database.
#include "generation/escritores/parametros_atos.h"
#include "generation/framework/registroescritores.h"

// Output layouts, fields in file order.
const QList<PacketField>& LayoutLei();
const QList<PacketField>& LayoutLeiAlterada();
const QList<PacketField>& LayoutDecreto();
const QList<PacketField>& LayoutDecretoLegislativo();
const QList<PacketField>& LayoutConselhoMunicipal();
const QList<PacketField>& LayoutDocumentoDiverso();
const QList<PacketField>& LayoutDocumentoDiversoPublicacao();
const QList<PacketField>& LayoutProcessoLicitatorioLimites();

// The writers for the run's load type.
TEscritorTabela EscritorLei(const TServicosEscrita& modulo);
TEscritorTabela EscritorLeiAlterada(const TServicosEscrita& modulo);
TEscritorTabela EscritorDecreto(const TContextoRodada& rod, const TParametrosAtos& parametros = {});
TEscritorTabela EscritorDecretoLegislativo(const TServicosEscrita& modulo);
TEscritorTabela EscritorConselhoMunicipal(const TServicosEscrita& modulo);
TEscritorTabela EscritorDocumentoDiverso(const TContextoRodada& rod, const TParametrosAtos& parametros);
TEscritorTabela EscritorDocumentoDiversoPublicacao(const TContextoRodada& rod, const TParametrosAtos& parametros = {});
TEscritorTabela EscritorProcessoLicitatorioLimites(const TServicosEscrita& modulo);

// Registers the eight writers under the layout year.
void RegistrarEscritoresAtos(TRegistroEscritores& registro, const TParametrosAtos& parametros = {});
