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

        // Pension fund (previdencia).
        // RPPS_CONTRIB_PREVID_ATUAL_MULT names the update month CPD_MesAtualizacao.
        f.previdencia.mesAtualizacaoComoContribuicao = true;
        // CPD_Justificativa only for a complementary contribution (MESANTERIOR "S").
        f.previdencia.justificativaSoComplementar = true;
        // A run for every entity sends every entity's investments, bonds, expenses and reserves.
        f.previdencia.entidadeZeroTodas = true;
        return v;
    }();
    return valor;
}
