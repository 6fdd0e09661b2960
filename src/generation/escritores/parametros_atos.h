#pragma once
// What a layout year sets of the acts family's files (TParametrosAtos): where a
// monthly decree takes its PDF from and the choices the writers behind atos.h make;
// the year's value keeps it (anolayout.h).

// Where a monthly decree (a budget decree of the accounting product) takes its PDF
// and its default PDF name from.
enum class TPdfDecretoMensal {
    // The court-module decree row linked to the budget decree (ZOVEV_DECRETO.DECRETO):
    // its name, else "DECR_" + year + month + "_" + the decree number in five digits + ".PDF".
    DecretoVinculado,
    // The first court-module decree row with the decree's number and year and its law's
    // number and year (all four given): its name when it has one, its PDF when it has
    // both; else "DECR_" + year + month + "_" + the record's position in five digits + ".PDF".
    NumeroEAnoDoDecretoEDaLei,
    // No court-module decree: always "DECR_" + year + month + "_" + the record's
    // position in five digits + ".PDF", no PDF beside the file, and the place of
    // publication the budget parameters' (PARAMORC.LOCAL_PUBLICACAO).
    SemDecretoDoModulo,
};

// What a year's layout takes for the acts files.
struct TParametrosAtos
{
    TPdfDecretoMensal pdfDecretoMensal = TPdfDecretoMensal::DecretoVinculado;
    // A document whose publication place code is 0 has a publication record; off,
    // only a place other than 0 is a publication.
    bool publicacaoLocalZero = true;
    // The publication's date is DDP_DATAPUBLIC when it is filled, else the text of
    // DDP_DATAPUBLICACAO; off, the text of DDP_DATAPUBLICACAO alone (DDP_DATAPUBLIC unread).
    bool publicacaoPelaDataPublic = true;
    // At the detail level of the modality (CADCLI.ZOVEV_NIVELDETALHA "M") only the
    // movements of the credits ("1-" to "4-") bring a monthly decree; off, also
    // the transpositions ("9-", "10") and the changes of detail ("5-", "6-" of
    // IE 9) and of source ("7-", "8-" of IE 7).
    bool decretoModalidadeSoCreditos = false;
    // The initial load reads DOCUMENTO_DIVERSO's documents of the exercise; off, it
    // has none to send and completes the file with 0 records.
    bool documentoDiversoNaCargaInicial = true;
    // The legislative-decree load reads the documents of the exercise only; off,
    // those of the month's competence whatever their exercise.
    bool documentoDecretoLegislativoDoExercicio = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("pdfDecretoMensal", &TParametrosAtos::pdfDecretoMensal);
        v("publicacaoLocalZero", &TParametrosAtos::publicacaoLocalZero);
        v("publicacaoPelaDataPublic", &TParametrosAtos::publicacaoPelaDataPublic);
        v("decretoModalidadeSoCreditos", &TParametrosAtos::decretoModalidadeSoCreditos);
        v("documentoDiversoNaCargaInicial", &TParametrosAtos::documentoDiversoNaCargaInicial);
        v("documentoDecretoLegislativoDoExercicio", &TParametrosAtos::documentoDecretoLegislativoDoExercicio);
    }

    bool operator==(const TParametrosAtos&) const = default;
};
