# The bid item (ITEM_PROCESSO_LICITATORIO) fields as the layouts from 2022 on have them, for
# the goldens of the family's and the years' bid fixtures.
ITEM = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
        ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('ELDE_Codigo', 2), ('SELDE_Codigo', 2),
        ('DELDE_Codigo', 2), ('TIPL_CODIGO', 12), ('IPLIC_DescricaoItem', 255), ('IPLIC_Quantidade', 13),
        ('IPLIC_UnidadeMedida', 2), ('IPLIC_ValorUnitarioEstimado', 19), ('IPLIC_ValEstimado', 17),
        ('IPLIC_QtdeGerenciadorParticip', 'i'), ('IPLIC_QtdeCarona', 'i'), ('IPLIC_ItemMicroEmpresa', 1),
        ('UNDFRN_CODIGO', 'i')]
# PROC_LICIT_ATA_REGISTRO_PRECO: a price-registration minute.
ATA = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
       ('PLICATA_NumAta', 16), ('PLICATA_DataAssinatura', 10), ('PLICATA_DataInicialVigencia', 10),
       ('PLICATA_DataFimVigencia', 10), ('PLICATA_NomeArqPDF', 24)]
# PARTICIP_ATA_REG_PRECO_ITEM: a participant of a minute's item.
PARTICIPANTE_ATA = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
                    ('PLICATA_NumAta', 16), ('PLIC_SituacaoItem', 'i'), ('PLIC_DataSituacaoItem', 10),
                    ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('PLICATAI_TipoParticipacao', 'i'),
                    ('PLICATAI_CNPJParticipante', 20), ('PLICATAI_Quantidade', 17)]
# PROC_LICIT_ATA_REG_PRECO_ITEM: a minute's item.
ITEM_ATA = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Situacao', 'i'), ('PLIC_DataSituacao', 10),
            ('PLICATA_NumAta', 16), ('PLIC_SituacaoItem', 'i'), ('PLIC_DataSituacaoItem', 10),
            ('PLICLOTE_NumeroLote', 'i'), ('IPLIC_NumeroItem', 'i'), ('PLICATAI_QtdeGerencParticip', 17),
            ('PLICATAI_QtdeMaxAdesoes', 17)]
# PROCESSO_LICITATORIO as the 2020 and 2021 layouts have it.
PROCESSO_ATE_2021 = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20),
                     ('CG_IdentificAutorProjeto', 20), ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16),
                     ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16), ('PLIC_TipoParticipacao', 'i'),
                     ('PLIC_CodigoTCEUGCarona', 7)]
# PROCESSO_LICITATORIO as the 2023 and 2025 layouts have it.
PROCESSO_2023 = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('CG_Identificacao', 20), ('CG_IdentificAutorProjeto', 20),
                 ('PLIC_NUMPMIMPI', 16), ('PLIC_NUMLICITACAO', 16), ('PLIC_MODALIDADE', 2), ('PLIC_NUMATA', 16),
                 ('PLIC_TipoParticipacao', 'i'), ('PLIC_CodigoTCEUGCarona', 7), ('PLIC_NumeroPlanejamento', 16),
                 ('MLIC_CodigoPlanejamento', 2), ('PLICP_Data', 10), ('PLIC_SituacaoPlanejamento', 'i'),
                 ('PLIC_Lei14133', 1), ('PLIC_IdPNCP', 28), ('PLIC_AmparoLegal', 'i')]
# PROC_LICIT_ABERTURA as the 2020 to 2022 layouts have it.
ABERTURA_ATE_2022 = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'),
                     ('PLIC_Tipo', 1), ('PLIC_LoteItem', 1), ('PLIC_DataAberturaSessaoPublica', 10),
                     ('PLIC_DataLimEntrProposta', 10), ('PLIC_RegistroPreco', 1), ('PLIC_NomeRespJuridico', 50),
                     ('PLIC_NumOAB', 10), ('PLIC_ValorEstimado', 17), ('PLIC_ValorCustoCopia', 17),
                     ('PLIC_Objeto', 255), ('PLIC_Motivo', 120), ('CMPLIC_NumPortaria', 16),
                     ('PLIC_ParaMicroEmpresa', 'i'), ('PLIC_ExistePrevisaoAdesao', 1),
                     ('PLIC_ExistePrevisaoParticipant', 1), ('PLIC_ValidadeRegistroPreco', 3)]
# PROC_LICIT_ABERTURA as the 2023 and 2025 layouts have it.
ABERTURA_2023 = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLIC_Data', 10), ('PLIC_Situacao', 'i'), ('PLIC_Tipo', 2),
                 ('PLIC_LoteItem', 1), ('PLIC_DataAberturaSessaoPublica', 10), ('PLIC_DataLimEntrProposta', 10),
                 ('PLIC_RegistroPreco', 1), ('PLIC_NomeRespJuridico', 50), ('PLIC_NumOAB', 10),
                 ('PLIC_ValorEstimado', 17), ('PLIC_ValorCustoCopia', 17), ('PLIC_Objeto', 255),
                 ('CMPLIC_NumPortaria', 16), ('PLIC_ParaMicroEmpresa', 'i'), ('PLIC_ExistePrevisaoAdesao', 1),
                 ('PLIC_ExistePrevisaoParticipant', 1), ('PLIC_ValidadeRegistroPreco', 3), ('PLIC_DivulgadaNoPNCP', 1),
                 ('PLIC_Internacional', 1), ('MD_Codigo', 'i'), ('RE_Codigo', 'i')]
# PROCESSO_LICITATORIO_DOCUMENTO: a bid's document.
DOCUMENTO = [('PLIC_Numero', 16), ('MLIC_Codigo', 2), ('PLICP_Data', 10), ('PLIC_Situacao', 'i'),
             ('PLICPS_DataSituacao', 10), ('PLICPS_Situacao', 'i'), ('PLICPS_ContratacaoViavel', 1),
             ('PLICPDOC_TipoDocumento', 'i'), ('PLICPDOC_NumeroDocumento', 20),
             ('PLICPDOC_VeicComunicacao', 255), ('PLICPS_NomeArqPDF', 25)]
