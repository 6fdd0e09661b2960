#include "generation/y2022/dmarqs2022.h"

#include "generation/framework/progressogeracao.h"
#include "generation/y2023/dmarqs2023.h"

TDmArqs_2022::TDmArqs_2022(const TAmbienteGeracao& ambiente, QObject* owner)
    : TDmArqs(Ano().politica, Ano().despacho, ambiente, owner)
{
    RegistrarEscritores(ambiente.registro ? *ambiente.registro : TRegistroEscritores::Global());
}

// The 2023 value with what the 2022 layout does otherwise, one difference a line.
// The dispatch (and so the lists the form offers), the attachments from the BLOB
// columns, the law check, the plan register as the plan's source, the plan
// 2022-2025 and the placeholders are the 2023 ones; the reference tables are
// named by the layout year.
const TAnoLayout& TDmArqs_2022::Ano()
{
    static const TAnoLayout valor = [] {
        TAnoLayout v = TDmArqs_2023::Ano();

        // Year policy.
        TPoliticaAno& p = v.politica;
        p.ano = 2022;
        // A file with errors shows the error image in the form's list, as in the newer layouts.
        p.imagemErroLista = IProgressoGeracao::ImagemErro;
        // The layout joins a row to its parent by the parent's natural key (FICHA,
        // DECRETO, ...) within the partition, not by the surrogate FK_/PK_ link.
        p.juncoesPorChaveNatural = true;

        // Families.
        TParametrosFamilias& f = v.familias;
        // 2022 is the plan's first year: the goals' follow-up is PPA_METAS.ANO1.
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO1");

        // Bids (licitacao).
        // The bidding process ends at the planning situation: no Law 14.133 flag, portal number or legal basis.
        f.licitacao.camposProcesso = 14;
        // Its planned modalities (PMI number and plan) are 31, 49, 50 and 51 only.
        f.licitacao.modalidadesPlanejadas = {31, 49, 50, 51};
        // The opening's layout has the dispensation's reason and none of the national portal's fields...
        f.licitacao.aberturaComMotivo = true;
        // ...and sends the proposals' deadline and the price-registration flag for every modality but 08 and 09.
        f.licitacao.aberturaPrazoSalvoDispensa = true;
        // The document and minute files are named by the run's exercise, not the bid's year.
        f.licitacao.anexosPeloAnoDaRodada = true;
        // A bidding plan's object of ten characters or fewer is reported (2023: under ten).
        f.licitacao.tamanhoMinimoObjetoPlanejamento = 11;
        // The item file's modality lists: no modality 48 or 64 with the product type...
        f.licitacao.modalidadesItem.tipo = {1, 3, 5, 8, 9, 12, 13, 15, 17, 23, 25, 41, 42, 43, 44, 45, 46, 47};
        // ...and the unit and description only up to modality 51.
        f.licitacao.modalidadesItem.unidade = {2, 4, 6, 7, 14, 19, 20, 21, 22, 24, 26, 27, 30, 31, 32, 49, 50, 51};
        return v;
    }();
    return valor;
}
