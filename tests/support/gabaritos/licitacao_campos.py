# The bid item (ITEM_PROCESSO_LICITATORIO) fields as the layouts from 2022 on have them, for
# the goldens of the family's and the years' bid fixtures.
ITEM = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
        ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2),
        ('DELDE_Codigo', 2), ('TIPL_CODIGO', 12), ('IPLIC_DescricaoItem', 255), ('IPLIC_Quantidade', 13),
        ('IPLIC_UnidadeMedida', 2), ('IPLIC_ValorUnitarioEstimado', 19), ('IPLIC_ValEstimado', 17),
        ('IPLIC_QtdeGerenciadorParticip', 'i'), ('IPLIC_QtdeCarona', 'i'), ('IPLIC_ItemMicroEmpresa', 1),
        ('UNDFRN_CODIGO', 'i')]
