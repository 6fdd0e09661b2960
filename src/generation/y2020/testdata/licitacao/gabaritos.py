# Expected packets of the 2020 bid files, typed by hand from the court's 2020 layouts: the
# bid family's fixture (PROCESSO_LICITATORIO, the already-sent bid 15 among its rows) and
# abertura2020.sql (PROC_LICIT_ABERTURA_RETIFIC).
from pacote import packet
from licitacao_campos import PROCESSO_ATE_2021 as PLIC, ABERTURA_ATE_2022 as ABERTURA

packet('.', 'PROCESSO_LICITATORIO', PLIC, [
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='13', CG_IdentificAutorProjeto='12.345.678/0001-90'),
    dict(PLIC_Numero='00000000011/2026', MLIC_Codigo='17', CG_Identificacao='98.765.432/0001-10', CG_IdentificAutorProjeto='12.345.678/0001-90', PLIC_NUMLICITACAO='00000000045/2025', PLIC_MODALIDADE='05', PLIC_NUMATA='00000000007/2025', PLIC_TipoParticipacao='2'),
    dict(PLIC_Numero='00000000012/2026', MLIC_Codigo='50', CG_IdentificAutorProjeto='12.345.678/0001-90'),
    dict(PLIC_Numero='00000000010/2026', MLIC_Codigo='06', CG_IdentificAutorProjeto='12.345.678/0001-90'),
    dict(PLIC_Numero='00000000015/2026', MLIC_Codigo='12', CG_IdentificAutorProjeto='12.345.678/0001-90'),
    dict(PLIC_Numero='00000000019/2026', MLIC_Codigo='63', CG_IdentificAutorProjeto='12.345.678/0001-90'),
])

packet('.', 'PROC_LICIT_ABERTURA_RETIFIC', ABERTURA, [
    dict(PLIC_Numero='00000000030/2020', MLIC_Codigo='03', PLIC_Data='02/03/2020', PLIC_Situacao='1', PLIC_Tipo='2', PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='21/03/2020', PLIC_DataLimEntrProposta='20/03/2020', PLIC_RegistroPreco='S', PLIC_NomeRespJuridico='MARIA DA SILVA', PLIC_NumOAB='0000004567', PLIC_ValorEstimado='25.00', PLIC_ValorCustoCopia='0.00', PLIC_Objeto='AQUISIÇÃO DE PNEUS', CMPLIC_NumPortaria='00000122020/2020', PLIC_ParaMicroEmpresa='1', PLIC_ExistePrevisaoAdesao='S', PLIC_ExistePrevisaoParticipant='N', PLIC_ValidadeRegistroPreco='2'),
    dict(PLIC_Numero='00000000031/2020', MLIC_Codigo='08', PLIC_Data='05/03/2020', PLIC_Situacao='2', PLIC_Tipo='0', PLIC_LoteItem='2', PLIC_DataAberturaSessaoPublica='03/03/2020', PLIC_ValorEstimado='0.00', PLIC_ValorCustoCopia='0.00', PLIC_Objeto='CONTRATAÇÃO EMERGENCIAL DE EMPRESA PARA MANUTENÇÃO PREVENTIVA E CORRETIVA DA FROTA DE VEÍCULOS LEVES E PESADOS DA SECRETARIA MUNICIPAL DE OBRAS E SERVIÇOS', PLIC_Motivo='CONTRATAÇÃO EMERGENCIAL DE EMPRESA PARA MANUTENÇÃO PREVENTIVA E CORRETIVA DA FROTA DE VEÍCULOS LEVES E PESADOS DA SECRET', CMPLIC_NumPortaria='00000000000/', PLIC_ParaMicroEmpresa='0'),
])
